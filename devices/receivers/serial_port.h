// A serial port behind a channel: held exclusively, set raw, its input taken
// into a receive ring at every poll point and while a read waits.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "console/console.h"
#include "devices/open_string.h"
#include "devices/receivers/receive_intake.h"
#include "devices/receivers/transmit_buffer.h"
#include "devices/target.h"
#include "devices/unique_fd.h"
#include "devices/write_all.h"

namespace devices {

class SerialPort : public Target {
  public:
    // `readWaitHook` runs at every turn while a read waits (see
    // Target::setWaitHook). `modemLines` false skips every DSR, CTS and CD
    // wait. What the port takes in goes to `recording` too.
    SerialPort(console::Console& con, const SerialSettings& settings, const std::string& path,
               Direction direction, bool modemLines, TurnHook readWaitHook,
               Recording recording = {});
    ~SerialPort() override;

    std::string readField() override;
    std::string readLine() override;
    void write(std::string_view bytes) override;
    std::string_view lineEnd() const override { return "\r"; }
    // Lets what was written go out on the line and be taken before the
    // port is released; discards nothing.
    void close() override;
    // A device that has gone from its name, or been replaced under it (a
    // receiver unplugged and plugged in again, a simulator started anew),
    // is disconnected; the name is looked at once a second at most.
    void checkLink() override;
    bool disconnected() const override { return intake_.disconnected(); }

  private:
    void open(const std::string& path, Recording recording);
    void checkReceiveErrors();
    // Waits up to `timeoutMs` for every line in `lines` (TIOCM_* bits).
    void awaitLines(int lines, int timeoutMs, const std::string& operation);
    // CTS, DSR and CD as the open string asks for them before a character goes.
    void awaitSendingLines(const std::string& operation);
    void drainOutput();
    // The line a write or a close goes to.
    PacedLine line();
    // Gives everything back; safe at any stage and more than once. A port
    // abandoned after a failure drops what its driver still holds.
    void release(bool dropUnsent) noexcept;

    console::Console& con_;
    SerialSettings settings_;
    bool modemLines_;
    UniqueFd fd_;
    bool exclusive_ = false;
    std::string path_;
    // The device the port was opened on, as its name then led to it.
    dev_t device_ = 0;
    ino_t node_ = 0;
    std::chrono::steady_clock::time_point lastLook_{};
    ReceiveIntake intake_;
    TransmitBuffer transmit_;
    std::optional<long> lineErrors_;
    bool written_ = false;
};

}  // namespace devices
