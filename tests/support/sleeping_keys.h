// A key script that lets the console sleep between keys as it does on a
// terminal: its descriptor is a clock that ticks every 20 ms, so an idle
// loop waits in poll(2) instead of asking the script again at once, the
// script's conditions are still looked at soon after they come true, and
// the processor time a test measures is the program's own.
#pragma once

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "console/terminal/display.h"

namespace testing_support {

class SleepingKeys : public console::KeySource {
  public:
    explicit SleepingKeys(console::KeySource& script) : script_(script) {
        tick_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        const itimerspec every20ms{{0, 20'000'000}, {0, 20'000'000}};
        if (tick_ < 0 || ::timerfd_settime(tick_, 0, &every20ms, nullptr) != 0)
            throw std::runtime_error("no timer");
    }
    ~SleepingKeys() override { ::close(tick_); }
    SleepingKeys(const SleepingKeys&) = delete;
    SleepingKeys& operator=(const SleepingKeys&) = delete;

    // Asked after every wake and at poll points, as a terminal's keys are.
    std::optional<console::Key> nextKey() override {
        std::uint64_t ticks = 0;
        // Read, or the tick would keep the descriptor readable for ever.
        [[maybe_unused]] const ssize_t n = ::read(tick_, &ticks, sizeof ticks);
        return script_.nextKey();
    }
    int waitDescriptor() const override { return tick_; }

  private:
    console::KeySource& script_;
    int tick_ = -1;
};

}  // namespace testing_support
