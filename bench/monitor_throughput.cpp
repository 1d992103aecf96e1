// monitor_throughput FILE: sentences per second through the monitor on a
// headless screen, in both modes, for any NMEA file ('#' lines skipped).
#include <cstdio>
#include <exception>

#include "bench/headless_monitor.h"
#include "bench/nmea_corpus.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        const auto lines = bench::sentenceLines(argv[1]);
        // Without this check an empty file would reach the percentage below as 0 divided by 0.
        if (lines.empty()) {
            std::fprintf(stderr, "%s: no sentences\n", argv[1]);
            return 1;
        }
        // Each mode gets a run of its own over the same lines, so the two results can be compared.
        for (auto [name, mode] : {std::pair{"navigation", monitor::MonitorMode::Navigation},
                                  std::pair{"gps", monitor::MonitorMode::Gps}}) {
            const auto run = bench::runMonitorOver(lines, mode);
            // The rate counts only what was read: 1000 sent and 900 read in 2 s print as 450
            // sentences/s and 10.0% dropped.
            std::printf(
                "%-10s %ld sentences in %.3f s: %.0f sentences/s (%.1f%% dropped at reopens)\n",
                name, run.sentences, run.seconds, run.sentencesRead / run.seconds,
                100.0 * (1.0 - run.sentencesRead / run.sentences));
        }
    } catch (const std::exception& error) {
        // If the second mode throws, the first one's result is already printed.
        std::fprintf(stderr, "monitor_throughput: %s\n", error.what());
        return 1;
    }
    return 0;
}
