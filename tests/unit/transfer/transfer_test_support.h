// What the transfer tests share: the transfer screen called directly with
// tables of the test's own, a receiver on a pseudo-terminal that keeps
// everything sent to it, and key scripts for marking waypoints.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devices/channels.h"
#include "support/headless_fixture.h"
#include "support/pseudo_terminal.h"
#include "transfer/transfer_context.h"
#include "transfer/transfer_screen.h"
#include "unit/library/library_test_support.h"

namespace transfer_tests {

namespace keys = console::keys;

// Key reads enough for a whole job over the library and its completion
// display: the start, 71 page advances and 10 completion pages.
constexpr int WholeJob = 90;

inline console::ScriptedKeys& repeat(console::ScriptedKeys& script, console::Key key, int times) {
    for (int i = 0; i < times; ++i) script.press(key);
    return script;
}

// From the fresh-start page, marks the waypoints in the order given.
inline console::ScriptedKeys& mark(console::ScriptedKeys& script, const std::vector<int>& indexes) {
    for (int index : indexes) {
        script.press(keys::Home);
        repeat(script, keys::Down, index - 1).press(keys::Space);
    }
    return script;
}

// A waypoint number as the library holds it: "007".
inline std::string numberText(int index) {
    char text[12];
    std::snprintf(text, sizeof text, "%03d", index);
    return text;
}

// The library as terno-create makes it, entry 1 replaced by `first`.
inline std::string libraryWith(const std::string& first) {
    return first + library_tests::createdLibrary().substr(45);
}

// The transfer screen called as the shell calls it, with the test's own
// tables and context.
struct TransferScreenFixture : testing_support::HeadlessFixture<console::ScriptedKeys> {
    TransferScreenFixture() { dir.write("gpswpt.dat", library_tests::createdLibrary()); }

    // One call with the context as it stands; false when the script ran
    // out inside it.
    bool call() {
        if (!con) {
            con = std::make_unique<console::Console>(display, keys);
            channels = std::make_unique<devices::Channels>(*con, map);
        }
        try {
            transfer::runTransferScreen(*con, *channels, waypoints, marks, route, t);
            return true;
        } catch (const console::ScriptEnded&) {
            return false;
        }
    }

    const console::Screen& screen() const override { return con->screen(); }
    // The waypoint number on a list row.
    std::string numberOn(int row) const { return textAt(row, 18, 3); }

    std::unique_ptr<console::Console> con;
    std::unique_ptr<devices::Channels> channels;
    library::WaypointTable waypoints;
    transfer::MarkTable marks;
    transfer::RouteChoice route;
    transfer::TransferContext t;
};

// A receiver on a pseudo-terminal that takes in everything sent to it while
// the program runs, so that a long upload never fills the line: as fast as
// it comes, or at most `charactersPerSecond`, as a reader at the other end
// of a line of that speed takes it.
class Receiver {
  public:
    explicit Receiver(std::size_t charactersPerSecond = 0)
        : rate_(charactersPerSecond), reader_([this] { takeIn(); }) {}
    ~Receiver() { stop(); }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    const std::string& slavePath() const { return terminal_.slavePath(); }

    // Everything sent so far, the rest of what the line holds taken at once.
    std::string received() {
        stop();
        drain(0, SIZE_MAX);
        return bytes_;
    }

  private:
    using Clock = std::chrono::steady_clock;

    void stop() {
        stopping_ = true;
        if (reader_.joinable()) reader_.join();
    }
    void takeIn() {
        while (!stopping_) {
            const std::size_t most = allowance();
            if (most == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else
                drain(20, most);
        }
    }
    // What the reader may take now: the first character at once, then its
    // rate from there on.
    std::size_t allowance() const {
        if (rate_ == 0) return SIZE_MAX;
        if (!first_) return 1;
        const std::chrono::duration<double> since = Clock::now() - *first_;
        const auto due = static_cast<std::size_t>(since.count() * static_cast<double>(rate_)) + 1;
        return due > bytes_.size() ? due - bytes_.size() : 0;
    }
    void drain(int timeoutMs, std::size_t most) {
        pollfd p{terminal_.master(), POLLIN, 0};
        while (most > 0 && ::poll(&p, 1, timeoutMs) > 0 && (p.revents & POLLIN)) {
            char buffer[4096];
            const ssize_t n = ::read(terminal_.master(), buffer, std::min(sizeof buffer, most));
            if (n <= 0) return;
            if (!first_) first_ = Clock::now();
            bytes_.append(buffer, static_cast<std::size_t>(n));
            most -= static_cast<std::size_t>(n);
            timeoutMs = 0;
        }
    }

    testing_support::PseudoTerminal terminal_;
    std::string bytes_;
    const std::size_t rate_;
    std::optional<Clock::time_point> first_;
    std::atomic<bool> stopping_{false};
    std::thread reader_;
};

}  // namespace transfer_tests
