// The monitor's word on its receiver, on the spare row under the steering
// bar: a port that has gone (unplugged, refused, closed by its peer) with
// the reason and that TERNO is trying again; when no sentence has come for
// a while, whether anything arrives at all, and for how long; otherwise a
// standing remark, if there is one (a recording that stopped).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"

namespace monitor {

class SilenceNotice {
  public:
    using Clock = std::chrono::steady_clock;

    // "COM1" and the device it is mapped to; the silence counts from now.
    // The device, the reasons and the remark come from outside the program
    // (the environment, the system), in UTF-8, and are shown in the
    // screen's code page.
    SilenceNotice(std::string port, const std::string& device);

    // A sentence has begun: the receiver is heard and the notice goes.
    void sentenceRead(Clock::time_point now);
    // The port has gone for `reason` ("device disconnected", "Connection
    // refused"): said until the port shows life again.
    void linkLost(const std::string& reason);
    // The port opened again: unless it fails within a second, or the first
    // character comes sooner, the link is taken to be back.
    void linkOpened(Clock::time_point now);
    // Said when there is nothing more pressing to say; empty for nothing.
    void setRemark(const std::string& remark);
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
    // `lead`, the port, its device in brackets, then `tail`, the device
    // cut to fit the row.
    std::string aboutPort(const std::string& lead, const std::string& tail) const;

    std::string port_;
    std::string device_;
    Clock::time_point lastSentence_;
    Clock::time_point lastCharacter_;
    std::uint64_t characters_ = 0;
    bool charactersSinceSentence_ = false;
    bool counted_ = false;
    std::string lost_;
    std::optional<Clock::time_point> openedAgain_;
    std::string remark_;
    std::string shown_;
};

}  // namespace monitor
