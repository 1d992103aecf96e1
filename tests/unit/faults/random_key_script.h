// Random keys for one screen: the fixed keys that bring a fresh program
// there, keys drawn at random for as long as it stays there, and at the end
// Esc until the main menu. A key that leads off the screen ends the
// program's session (the script runs dry); the test starts a fresh one,
// until all the keys have been typed on the screen.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/terminal/headless.h"
#include "key_alphabet.h"

namespace fault_tests {

class RandomKeyScript : public console::KeySource {
  public:
    using Condition = std::function<bool()>;

    RandomKeyScript(std::uint32_t seed, int count) : random_(seed), count_(count) {}

    // Whether the program shows the screen under test, and the main menu.
    void watch(Condition onScreen, Condition atMainMenu) {
        onScreen_ = std::move(onScreen);
        atMainMenu_ = std::move(atMainMenu);
    }
    // Runs at every key read, before the key is chosen.
    void everyRead(std::function<void()> hook) { hook_ = std::move(hook); }

    // A fresh program at its main menu; `entry` leads it to the screen.
    void startSession(const std::vector<console::Key>& entry) {
        entry_.assign(entry.begin(), entry.end());
        phase_ = typed_ < count_ ? Phase::Entering : Phase::Leaving;
        entered_ = std::chrono::steady_clock::now();
        escs_ = 0;
        readsSinceEsc_ = 0;
        repeats_ = 0;
    }

    bool finished() const { return phase_ == Phase::Finished; }
    // What kept the keys from being typed or the program from coming back;
    // "" when nothing did.
    const std::string& fault() const { return fault_; }
    int typed() const { return typed_; }

    std::optional<console::Key> nextKey() override {
        if (hook_) hook_();
        if (phase_ == Phase::Entering) {
            if (!entry_.empty()) {
                const console::Key key = entry_.front();
                entry_.pop_front();
                return key;
            }
            if (!onScreen_()) {
                if (std::chrono::steady_clock::now() - entered_ > EntryLimit)
                    stop("the entry keys do not reach the screen");
                return std::nullopt;
            }
            phase_ = Phase::Typing;
        }
        if (phase_ == Phase::Typing) {
            if (typed_ == count_) {
                phase_ = Phase::Leaving;
            } else {
                // Off the screen: the test starts the program again.
                if (!onScreen_()) throw console::ScriptEnded{};
                if (repeats_ > 0) {
                    --repeats_;
                    ++typed_;
                    return held_;
                }
                // Some reads find nothing, as between a person's keys.
                if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) return std::nullopt;
                held_ = alphabet_[std::uniform_int_distribution<std::size_t>(
                    0, alphabet_.size() - 1)(random_)];
                // A key held down repeats: the way deep into a screen (the
                // editor's name field, the end of the list).
                if (std::uniform_int_distribution<int>(0, 9)(random_) == 0)
                    repeats_ = std::uniform_int_distribution<int>(1, 30)(random_);
                ++typed_;
                return held_;
            }
        }
        if (phase_ == Phase::Finished) throw console::ScriptEnded{};
        // Leaving: Esc, and time for it to take effect, until the main menu.
        if (atMainMenu_()) {
            phase_ = Phase::Finished;
            throw console::ScriptEnded{};
        }
        if (escs_ > 0 && ++readsSinceEsc_ < ReadsPerEsc) return std::nullopt;
        if (++escs_ > MostEscs) stop("Esc does not lead back to the main menu");
        readsSinceEsc_ = 0;
        return console::keys::Esc;
    }
    int waitDescriptor() const override { return -1; }

  private:
    enum class Phase { Entering, Typing, Leaving, Finished };
    static constexpr auto EntryLimit = std::chrono::seconds(5);
    // Enough for a job over the whole list to end and the key to be read.
    static constexpr int ReadsPerEsc = 1000;
    static constexpr int MostEscs = 8;

    [[noreturn]] void stop(std::string why) {
        fault_ = std::move(why);
        phase_ = Phase::Finished;
        throw console::ScriptEnded{};
    }

    const std::vector<console::Key> alphabet_ = keyAlphabet();
    std::mt19937 random_;
    const int count_;
    int typed_ = 0;
    Condition onScreen_;
    Condition atMainMenu_;
    std::function<void()> hook_;
    std::deque<console::Key> entry_;
    Phase phase_ = Phase::Entering;
    std::chrono::steady_clock::time_point entered_;
    int escs_ = 0;
    int readsSinceEsc_ = 0;
    console::Key held_;
    int repeats_ = 0;
    std::string fault_;
};

}  // namespace fault_tests
