// A keyboard script whose steps may wait for the program: a step that lets
// key reads find nothing until a condition holds (or a time limit passes),
// so that a test does not depend on how many reads a piece of work takes.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include "console/terminal/headless.h"

namespace testing_support {

class DrivenKeys : public console::KeySource {
  public:
    using Condition = std::function<bool()>;

    DrivenKeys& press(console::Key key) {
        steps_.emplace_back(key);
        return *this;
    }
    DrivenKeys& type(std::string_view characters) {
        for (char c : characters) press(console::Key::character(static_cast<std::uint8_t>(c)));
        return *this;
    }
    DrivenKeys& idle(int reads = 1) {
        for (int i = 0; i < reads; ++i) press(console::keys::None);
        return *this;
    }
    // Runs when the program reaches this point of the script; the read
    // itself finds nothing.
    DrivenKeys& then(std::function<void()> action) {
        steps_.emplace_back(std::move(action));
        return *this;
    }
    // Reads find nothing until the condition holds; running out of time is
    // noted (timedOut).
    DrivenKeys& until(Condition condition,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        steps_.emplace_back(Until{std::move(condition), limit, true, {}});
        return *this;
    }
    // Reads find nothing for this long.
    DrivenKeys& idleFor(std::chrono::milliseconds time) {
        steps_.emplace_back(Until{[] { return false; }, time, false, {}});
        return *this;
    }
    // Runs at every read, before the step: lets a test watch the program.
    void observe(std::function<void()> observer) { observer_ = std::move(observer); }
    void clear() { steps_.clear(); }
    // Whether a condition ran out of time.
    bool timedOut() const { return timedOut_; }

    // A condition that holds lets the same read go on to the next step, so
    // that what follows happens at once.
    std::optional<console::Key> nextKey() override {
        if (observer_) observer_();
        for (;;) {
            if (steps_.empty()) throw console::ScriptEnded{};
            auto* until = std::get_if<Until>(&steps_.front());
            if (!until) break;
            if (until->condition()) {
                steps_.pop_front();
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            if (!until->started) until->started = now;
            if (now - *until->started > until->limit) {
                timedOut_ = timedOut_ || until->noteTimeout;
                steps_.pop_front();
            }
            return std::nullopt;
        }
        Step& step = steps_.front();
        if (auto* action = std::get_if<std::function<void()>>(&step)) {
            auto run = std::move(*action);
            steps_.pop_front();
            run();
            return std::nullopt;
        }
        const console::Key key = std::get<console::Key>(step);
        steps_.pop_front();
        if (key.isEmpty()) return std::nullopt;
        return key;
    }
    int waitDescriptor() const override { return -1; }

  private:
    struct Until {
        Condition condition;
        std::chrono::milliseconds limit;
        bool noteTimeout;
        std::optional<std::chrono::steady_clock::time_point> started;
    };
    using Step = std::variant<console::Key, std::function<void()>, Until>;
    std::deque<Step> steps_;
    std::function<void()> observer_;
    bool timedOut_ = false;
};

}  // namespace testing_support
