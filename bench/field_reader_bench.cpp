// The field reader's throughput, file rules, over the recorded logs laid end
// to end.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/nmea_corpus.h"
#include "devices/receivers/field_reader.h"

namespace {

class MemoryBytes : public devices::ByteSource {
  public:
    explicit MemoryBytes(const std::string& bytes) : bytes_(bytes) {}
    int peek() override {
        return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : devices::EndOfData;
    }
    void take() override { ++at_; }
    std::string readOperation() const override { return "read benchmark"; }

  private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

void fieldReader(benchmark::State& state) {
    const std::string bytes = bench::concatenatedLogs(TERNO_NMEA_LOGS);
    long fields = 0;
    for (auto _ : state) {
        MemoryBytes source(bytes);
        try {
            for (;;) {
                benchmark::DoNotOptimize(devices::readField(source, devices::FieldRules::File));
                ++fields;
            }
        } catch (const devices::InputPastEnd&) {
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.SetItemsProcessed(fields);
}
BENCHMARK(fieldReader)->Unit(benchmark::kMillisecond);

}  // namespace
