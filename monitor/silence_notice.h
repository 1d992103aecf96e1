// The monitor's word on a quiet receiver: when no sentence has come for a
// while, the spare row under the steering bar names the port and its
// device, says whether anything arrives at all, and for how long.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "console/console.h"

namespace monitor {

class SilenceNotice {
  public:
    using Clock = std::chrono::steady_clock;

    // "COM1" and the device it is mapped to; the silence counts from now.
    SilenceNotice(std::string port, std::string device);

    // A sentence has begun: the receiver is heard and the notice goes.
    void sentenceRead(Clock::time_point now);
    // Brings the row up to date; `charactersTaken` counts every character
    // read from the port so far.
    void update(console::Console& con, Clock::time_point now, std::uint64_t charactersTaken);
    // The screen was cleared: a notice still due is written again.
    void screenCleared() { shown_.clear(); }

    // Whether a field is a sentence's header: "$" or "!" and five letters
    // or digits, at its end.
    static bool namesSentence(const std::string& field);

  private:
    std::string text(Clock::time_point now) const;

    std::string port_;
    std::string device_;
    Clock::time_point lastSentence_;
    Clock::time_point lastCharacter_;
    std::uint64_t characters_ = 0;
    bool charactersSinceSentence_ = false;
    bool counted_ = false;
    std::string shown_;
};

}  // namespace monitor
