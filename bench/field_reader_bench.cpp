// The field reader's throughput, file rules, over the recorded logs laid end
// to end.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/nmea_corpus.h"
#include "devices/receivers/field_reader.h"
#include "devices/receivers/text_bytes.h"

namespace {

void fieldReader(benchmark::State& state) {
    const std::string bytes = bench::concatenatedLogs(TERNO_NMEA_LOGS);
    long fields = 0;
    // Each pass builds a new source, and only InputPastEnd ends it, so the read that throws is
    // never counted as a field.
    for (auto _ : state) {
        devices::TextBytes source(bytes, "read benchmark");
        try {
            for (;;) {
                benchmark::DoNotOptimize(devices::readField(source, devices::FieldRules::File));
                ++fields;
            }
        } catch (const devices::InputPastEnd&) {
        }
    }
    // Every pass reads the same bytes, so they are multiplied by the iterations; `fields` already
    // sums over all passes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.SetItemsProcessed(fields);
}
BENCHMARK(fieldReader)->Unit(benchmark::kMillisecond);

}  // namespace
