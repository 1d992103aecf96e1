// The monitor's cost per sentence on a headless screen, in both modes, over
// the receiver lines of the recorded logs.
#include <benchmark/benchmark.h>

#include "bench/headless_monitor.h"
#include "bench/nmea_corpus.h"

namespace {

void monitorSentences(benchmark::State& state, monitor::MonitorMode mode) {
    const auto lines = bench::sentenceLinesOfLogs(TERNO_NMEA_LOGS);
    long sentences = 0;
    for (auto _ : state) {
        const auto run = bench::runMonitorOver(lines, mode);
        state.SetIterationTime(run.seconds);
        sentences += run.sentences;
    }
    state.SetItemsProcessed(sentences);
}
BENCHMARK_CAPTURE(monitorSentences, navigation, monitor::MonitorMode::Navigation)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(monitorSentences, gps, monitor::MonitorMode::Gps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
