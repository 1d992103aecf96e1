// The monitor's cost per sentence on a headless screen, in both modes, over
// the receiver lines of the recorded logs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/headless_monitor.h"
#include "bench/nmea_corpus.h"

namespace {

void monitorSentences(benchmark::State& state, monitor::MonitorMode mode) {
    const auto lines = bench::sentenceLinesOfLogs(TERNO_NMEA_LOGS);
    double sentences = 0;
    double sent = 0;
    for (auto _ : state) {
        const auto run = bench::runMonitorOver(lines, mode);
        state.SetIterationTime(run.seconds);
        sentences += run.sentencesRead;
        sent += run.sentences;
    }
    // What a reopen dropped is not counted as read.
    state.SetItemsProcessed(static_cast<std::int64_t>(sentences));
    state.counters["dropped"] = 1.0 - sentences / sent;
}
BENCHMARK_CAPTURE(monitorSentences, navigation, monitor::MonitorMode::Navigation)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(monitorSentences, gps, monitor::MonitorMode::Gps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
