// What a channel is bound to: a serial port, a printer or a file, opened
// for input or for output.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "console/flow/failure.h"
#include "devices/channels.h"
#include "devices/deadline_wait.h"

namespace devices {

class Target {
  public:
    // `waitHook`: see setWaitHook().
    Target(std::string name, Direction direction, TurnHook waitHook = {})
        : name_(std::move(name)), direction_(direction), waitHook_(std::move(waitHook)) {}
    // Releases the target without reporting anything; close() is the
    // orderly end that reports what went wrong.
    virtual ~Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // "COM1", "LPT1", "GPSWPT.DAT": the target as messages name it.
    const std::string& name() const { return name_; }
    Direction direction() const { return direction_; }

    virtual std::string readField() = 0;
    // A receiver's next line, whole (see readLine() of field_reader.h);
    // printers and files have none.
    virtual std::string readLine() { throw console::Failure("read " + name_, "not a receiver"); }
    virtual void write(std::string_view bytes) = 0;
    virtual std::string_view lineEnd() const = 0;
    virtual void close() = 0;

    // A receiver's link. Starts the port over as a reopen would, dropping
    // its unread input, without letting go of the link; false when the
    // target cannot, and a close and a fresh open must do it.
    virtual bool restart() { return false; }
    // Looks at the link between reads and, when it has gone (the device
    // was taken away or replaced, the peer fell silent), disconnects it.
    virtual void checkLink() {}
    // Whether a receiver's link has gone: every read then fails.
    virtual bool disconnected() const { return false; }

    // The caller's hook, run at every turn while a receiver's read, a name
    // lookup or a connect waits, so that the caller's keys stay live; it
    // may throw to abandon the wait. A target that waits for nothing of
    // that kind keeps it unused.
    void setWaitHook(TurnHook hook) { waitHook_ = std::move(hook); }

  protected:
    const TurnHook& waitHook() const { return waitHook_; }

  private:
    std::string name_;
    Direction direction_;
    TurnHook waitHook_;
};

}  // namespace devices
