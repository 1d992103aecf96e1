/*
 * Runs one command to its end. Replay and voyage share one pattern: wait on the outlets until the
 * next deadline while logging received lines, send, then move the deadline on. Signals only set a
 * flag, which the loops test, so they return normally and the destructors run. Replay paces by the
 * bytes sent; voyage sends once a second and also turns received lines into new routes.
 */
#include "tools/sim/sim_runner.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>

#include "tools/sim/library_reader.h"
#include "tools/sim/outlets.h"
#include "tools/sim/replay_log.h"
#include "tools/sim/route.h"
#include "tools/sim/sample_library.h"
#include "tools/sim/sim_error.h"
#include "tools/sim/uploads.h"
#include "tools/sim/voyage.h"

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;

// Nothing clears this again, so after a stop signal a later replay or voyage in the same process
// returns without sending.
volatile std::sig_atomic_t stopRequested = 0;

void onStop(int) {
    stopRequested = 1;
}

class ReceivedLog {
  public:
    explicit ReceivedLog(const std::string& path) {
        if (path.empty()) return;
        file_.open(path, std::ios::binary | std::ios::app);
        if (!file_) throw SimError("cannot write " + path);
    }
    void write(const std::string& line) {
        if (file_.is_open()) file_ << line << '\n' << std::flush;
    }

  private:
    std::ofstream file_;
};

// Until `deadline` or a signal: the lines received meanwhile, logged.
std::vector<std::string> waitUntil(Outlets& outlets, Clock::time_point deadline, ReceivedLog& log) {
    // Rounded up: with 0.3 ms left, rounding down would give a wait of 0 and the caller would spin
    // until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    std::vector<std::string> lines = outlets.receive(left);
    for (const std::string& line : lines) log.write(line);
    return lines;
}

// A pacing that fell far behind (the machine was suspended) starts afresh
// rather than sending a burst.
void catchUp(Clock::time_point& next) {
    const auto now = Clock::now();
    // A deadline 0.4 s late is kept, and the following waits shrink to make up for it; one 5 s
    // late becomes now.
    if (next < now - std::chrono::seconds(1)) next = now;
}

int replay(const Options& options, std::ostream& out) {
    const std::vector<std::string> lines = readReplayLog(options.file);
    ReceivedLog log(options.received);
    Outlets outlets(options, out);
    const double rate = LineRate * options.speed;
    auto next = Clock::now();
    for (std::size_t i = 0; !stopRequested;) {
        waitUntil(outlets, next, log);
        // A wait can end early, on a signal for instance, so the time is checked again before
        // anything is sent.
        if (stopRequested || Clock::now() < next) continue;
        const std::string text = lines[i] + "\r\n";
        outlets.send(text);
        // The text's length over the rate gives seconds: if rate were 600, a text of 60 bytes
        // would move the deadline by 0.1 s.
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(text.size()) / rate));
        catchUp(next);
        if (++i == lines.size()) {
            if (!options.loop) return 0;
            i = 0;
        }
    }
    return 0;
}

void describe(std::ostream& out, const char* what, const std::vector<Waypoint>& route) {
    out << what << ":";
    for (const Waypoint& w : route)
        out << " " << w.id << (w.name.empty() ? "" : " " + w.name) << ";";
    out << std::endl;
}

int voyage(const Options& options, std::ostream& out) {
    const std::vector<int> places =
        options.route ? parseRouteOption(*options.route) : std::vector<int>{};
    const auto library = findLibrary(options.library);
    const auto records = readLibrary(library);
    const std::vector<Waypoint> route =
        options.route ? routeFrom(records, places) : defaultRoute(records);
    ReceivedLog log(options.received);
    Outlets outlets(options, out);

    // Speed scales the simulated time per tick, not the ticks: at 10, sentences still go out once
    // a second.
    Voyage vessel(route, std::time(nullptr), VoyageSettings{.timeScale = options.speed});
    UploadInbox inbox([library] { return readLibrary(library); });
    describe(out, "sailing", route);
    auto next = Clock::now();
    bool heard = false;
    while (!stopRequested) {
        for (const std::string& line : waitUntil(outlets, next, log)) {
            heard = true;
            if (auto uploaded = inbox.take(line)) {
                vessel.follow(*uploaded);
                describe(out, "uploaded route", *uploaded);
            }
        }
        if (stopRequested || Clock::now() < next) continue;
        // heard covers every wait since the last tick, so waypoints that arrive in several pieces
        // are not adopted until a whole tick passes without a line.
        if (!heard)
            if (auto uploaded = inbox.settle()) {
                vessel.follow(*uploaded);
                describe(out, "uploaded waypoints", *uploaded);
            }
        heard = false;
        std::string burst;
        for (const std::string& line : vessel.tick()) burst += line + "\r\n";
        outlets.send(burst);
        next += std::chrono::seconds(1);
        catchUp(next);
    }
    return 0;
}

}  // namespace

void installStopHandlers() {
    struct sigaction stop {};
    stop.sa_handler = onStop;
    sigemptyset(&stop.sa_mask);
    // No SA_RESTART: the wait returns at once.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &stop, nullptr);
    // A write to a closed pipe then fails with an error instead of ending the process, which would
    // skip the destructor that removes the link.
    std::signal(SIGPIPE, SIG_IGN);
}

int run(const Options& options, std::ostream& out) {
    switch (options.command) {
        case Command::Replay:
            return replay(options, out);
        case Command::Voyage:
            return voyage(options, out);
        case Command::Library:
            writeSampleLibrary(options.file);
            return 0;
        case Command::Help:
            break;
    }
    out << UsageText;
    return 0;
}

}  // namespace sim
