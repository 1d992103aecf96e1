// The input side every receiver port shares, whatever carries its bytes:
// what the descriptor holds is taken into the receive ring at every poll
// point and while a read waits, and fields are read from the ring.
//
// A port that goes away (a hang-up, an end of stream, an error) is said
// to be disconnected: its watch goes, its data event is raised so that a
// monitor waiting for data reads at once and hears the failure, and every
// read from then on fails with the reason.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/console.h"
#include "devices/deadline_wait.h"
#include "devices/ports.h"
#include "devices/receivers/receive_ring.h"
#include "devices/receivers/recording.h"

namespace devices {

// How a descriptor's input reaches the ring.
enum class Intake {
    // A serial line runs at its own pace: all it holds is taken, and what
    // finds the ring full is dropped and fails the next read.
    Line,
    // A stream socket: only what the ring has room for is taken, so TCP's
    // flow control holds the rest at the sender.
    Stream,
    // Datagrams, each taken whole or, without room for it, dropped and
    // counted; an empty one is nothing.
    Datagrams,
};

class ReceiveIntake {
  public:
    using Clock = std::chrono::steady_clock;

    // `port` raises its data event for what the ring takes, and names its
    // failures.
    ReceiveIntake(console::Console& con, Port port, std::size_t capacity);
    ~ReceiveIntake() { stop(); }
    ReceiveIntake(const ReceiveIntake&) = delete;
    ReceiveIntake& operator=(const ReceiveIntake&) = delete;

    // Watches `fd`; what the ring holds counts as waiting when the port
    // `reads`. Every byte the ring takes is appended to `recording` when it
    // is open. A port that does not read takes everything as a line does.
    void start(int fd, bool reads, Intake intake = Intake::Line, Recording recording = {});
    // Lets go of the descriptor's watch; safe at any stage and more than once.
    void stop() noexcept;
    // Bytes that pass are kept; the others are dropped before the ring.
    void setFilter(std::function<bool(unsigned char)> keep) { keep_ = std::move(keep); }

    bool disconnected() const { return disconnected_; }
    // The port has gone, for `reason`; the next read fails with it.
    void disconnect(std::string reason = "device disconnected");
    // What the ring holds and what the descriptor has queued is dropped,
    // as reopening a serial port drops it.
    void discardInput();
    // When bytes last came from the descriptor (the start, before any).
    Clock::time_point lastInput() const { return lastInput_; }

    // The next comma field, waiting up to the silence limit for characters
    // with `turn` run at every turn of the wait (it may throw to abandon
    // the read); "read PORT" failures.
    std::string readField(const TurnHook& turn);
    // The next line, as readLine() of field_reader.h gives it, with the
    // same wait and failures.
    std::string readLine(const TurnHook& turn);
    // A ring that refused characters since the last read is a failure once.
    void checkOverflow();

    // Characters all receivers have handed to readers since the program
    // started; what a reopen drops never counts.
    static std::uint64_t charactersTaken();
    // Datagrams all receivers dropped for want of room in their ring.
    static std::uint64_t datagramsDropped();

  private:
    class Source;

    // Takes in whatever the descriptor holds, without waiting.
    void pump();
    // One read of the descriptor into `buffer`, at most `size` bytes (a
    // datagram is taken whole or not at all): the bytes read; 0 for none,
    // `empty` telling whether the descriptor has nothing more now; -1 when
    // the port has gone (then it is disconnected).
    ssize_t readSome(unsigned char* buffer, std::size_t size, bool& empty);
    void take(unsigned char* bytes, std::size_t count);
    void record(const unsigned char* bytes, std::size_t count) noexcept;
    bool hungUp() const;
    int nextCharacter(const TurnHook& turn);
    // A stream's watch rests while the ring is full, so that the console
    // does not wake for bytes the ring cannot take.
    void pauseWatch();
    void resumeWatch();

    console::Console& con_;
    std::string port_;
    console::EventSource event_;
    ReceiveRing ring_;
    std::function<bool(unsigned char)> keep_;
    Recording recording_;
    Intake intake_ = Intake::Line;
    // Valid from start to stop: while the backlog probe is set.
    int fd_ = -1;
    int watchId_ = 0;
    bool reads_ = false;
    bool paused_ = false;
    bool overflowed_ = false;
    bool disconnected_ = false;
    std::string reason_;
    Clock::time_point lastInput_{};
};

}  // namespace devices
