// A port's transmit buffer as a UART has it: the open string's TB
// characters, which the line empties at the port's speed, a character of
// start, data, parity and stop bits at a time. Every byte the program hands
// a serial or network port counts in here first, so a device that would
// take a whole upload at once (a pseudo-terminal, a socket) still gets it
// no faster than the line sends it, and a close knows when the line has
// sent the last character. Pure arithmetic on the times it is given.
#pragma once

#include <chrono>
#include <cstddef>

#include "devices/open_string.h"

namespace devices {

class TransmitBuffer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit TransmitBuffer(const SerialSettings& settings);

    std::size_t size() const { return size_; }
    // Characters that fit at `now`; one the line has begun to send still
    // holds its place.
    std::size_t room(Clock::time_point now) const;
    // When the next piece of a write of `count` characters fits: the whole
    // of it, or half the buffer when it is longer, so that the line never
    // runs dry while a long write waits.
    Clock::time_point nextPieceAt(std::size_t count) const;
    // `count` characters put in at `now`.
    void add(std::size_t count, Clock::time_point now);
    // When the line will have sent the last character put in.
    Clock::time_point emptyAt() const { return emptyAt_; }

  private:
    std::chrono::nanoseconds lineTime(std::size_t count) const;

    std::size_t size_;
    long long bitsPerCharacter_;
    long long speed_;
    Clock::time_point emptyAt_{};
};

}  // namespace devices
