// The failure path: a failed open, read or write throws Failure; the armed
// recovery names the place where the program goes on.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "console/flow/place.h"

namespace console {

// An operation that could not be carried out. `operation` says what was
// attempted ("open COM1"), `reason` why it failed, in the system's words.
class Failure : public std::runtime_error {
  public:
    Failure(std::string operation, std::string reason);
    // The reason is taken from errno.
    static Failure fromErrno(std::string operation, int errnum);

    // The same failure, naming what it befell as this machine names it: the
    // device a port leads to ("/dev/ttyS1"), a file with its directory.
    Failure about(std::string subject) const;
    // The same failure, with a line on how to put it right.
    Failure withAdvice(std::string advice) const;

    const std::string& operation() const { return operation_; }
    const std::string& reason() const { return reason_; }
    // Empty when the failure names nothing more than its operation.
    const std::string& subject() const { return subject_; }
    // Empty when there is no advice beyond the screen's own.
    const std::string& advice() const { return advice_; }

  private:
    std::string operation_;
    std::string reason_;
    std::string subject_;
    std::string advice_;
};

// Thrown by an event handler (or a screen) that continues elsewhere.
struct Continue {
    Place place;
};

// A failure that no recovery caught: none was armed, or it happened inside
// the running recovery itself.
struct UnrecoveredFailure {
    Failure failure;
};

using Recovery = std::function<Place(const Failure&)>;

class FailurePath {
  public:
    void armRecovery(Recovery recovery);
    void disarmRecovery();
    bool armed() const { return static_cast<bool>(armed_); }
    // The recovery armed now (empty when none), so that a task that arms
    // its own for a while can put the outer one back.
    const Recovery& armedRecovery() const { return armed_; }

    // Runs the armed recovery and returns the place it resumes at. The
    // recovery stays armed. Throws UnrecoveredFailure when none is armed or
    // when the recovery itself fails.
    Place recover(const Failure& failure);

  private:
    Recovery armed_;
};

// A recovery armed for one stretch of the program: armed when made, and
// when the stretch ends normally, `afterwards` is armed in its place (by
// default none). A failure or a Continue leaving the stretch leaves it
// armed, for the failure path to run or for the place that goes on.
class ArmedRecovery {
  public:
    ArmedRecovery(FailurePath& path, Recovery recovery, Recovery afterwards = nullptr);
    ~ArmedRecovery();
    ArmedRecovery(const ArmedRecovery&) = delete;
    ArmedRecovery& operator=(const ArmedRecovery&) = delete;

  private:
    FailurePath& path_;
    Recovery afterwards_;
    // Exceptions in flight when armed: more at the end mean one is leaving.
    int exceptionsInFlight_;
};

}  // namespace console
