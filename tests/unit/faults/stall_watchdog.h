// Ends the test process with a message when the program stops asking for
// keys: a program stuck in a loop without a key read would otherwise hold
// the suite until the runner's own time limit, without saying where.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/every_second.h"

namespace fault_tests {

class StallWatchdog {
  public:
    using Clock = std::chrono::steady_clock;

    StallWatchdog(std::chrono::seconds limit, std::string what)
        : limit_(limit), what_(std::move(what)), everySecond_([this] { check(); }) {}

    // The program has read a key (or found none).
    void alive() { last_ = Clock::now().time_since_epoch().count(); }

  private:
    void check() const {
        if (Clock::now() - Clock::time_point(Clock::duration(last_.load())) <= limit_) return;
        std::fprintf(stderr, "no key read for %lld s: %s\n", static_cast<long long>(limit_.count()),
                     what_.c_str());
        std::abort();
    }

    const std::chrono::seconds limit_;
    const std::string what_;
    std::atomic<Clock::rep> last_{Clock::now().time_since_epoch().count()};
    testing_support::EverySecond everySecond_;
};

}  // namespace fault_tests
