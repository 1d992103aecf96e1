// The input side every receiver port shares, whatever carries its bytes:
// what the descriptor holds is taken into the receive ring at every poll
// point and while a read waits, and fields are read from the ring.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/console.h"
#include "devices/receive_ring.h"
#include "devices/recording.h"

namespace devices {

class ReceiveIntake {
  public:
    // `port` is "COM1" or "COM2": the event source the ring's data raises,
    // and the port its failures name. `readWaitHook` runs at every turn
    // while a read waits; it may throw to abandon the read.
    ReceiveIntake(console::Console& con, const std::string& port, std::size_t capacity,
                  const std::function<void()>& readWaitHook);
    ~ReceiveIntake() { stop(); }
    ReceiveIntake(const ReceiveIntake&) = delete;
    ReceiveIntake& operator=(const ReceiveIntake&) = delete;

    // Watches `fd`; what the ring holds counts as waiting when the port
    // `reads`. Every byte the ring takes is appended to `recording` when it
    // is open.
    void start(int fd, bool reads, Recording recording = {});
    // Lets go of the descriptor's watch; safe at any stage and more than once.
    void stop() noexcept;
    // Bytes that pass are kept; the others are dropped before the ring.
    void setFilter(std::function<bool(unsigned char)> keep) { keep_ = std::move(keep); }

    bool disconnected() const { return disconnected_; }
    void disconnect();

    // The next comma field, waiting up to the silence limit for characters;
    // "read PORT" failures, and once a recording that could not be written.
    std::string readField();
    // A ring that refused characters since the last read is a failure once.
    void checkOverflow();

    // Characters all receivers have handed to readers since the program
    // started; what a reopen drops never counts.
    static std::uint64_t charactersTaken();

  private:
    class Source;

    // Takes in whatever the descriptor holds, without waiting.
    void pump();
    void record(const unsigned char* bytes, std::size_t count) noexcept;
    bool hungUp() const;
    int nextCharacter();

    console::Console& con_;
    std::string port_;
    console::EventSource event_;
    ReceiveRing ring_;
    const std::function<void()>& readWaitHook_;
    std::function<bool(unsigned char)> keep_;
    Recording recording_;
    std::optional<console::Failure> recordingFailed_;
    // Valid from start to stop: while the backlog probe is set.
    int fd_ = -1;
    int watchId_ = 0;
    bool overflowed_ = false;
    bool disconnected_ = false;
};

}  // namespace devices
