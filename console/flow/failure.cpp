/*
 * Builds the failures that operations throw and runs the recovery armed for them. A recovery
 * answers with a place to go on at; a failure that finds none armed, or arises inside one, becomes
 * UnrecoveredFailure.
 */
#include "console/flow/failure.h"

#include <cstring>
#include <exception>

namespace console {

// The base is built first, so the message is composed before the two strings are moved from.
Failure::Failure(std::string operation, std::string reason)
    : std::runtime_error(operation + ": " + reason),
      operation_(std::move(operation)),
      reason_(std::move(reason)) {}

Failure Failure::fromErrno(std::string operation, int errnum) {
    return Failure(std::move(operation), std::strerror(errnum));
}

Failure Failure::about(std::string subject) const {
    Failure named(*this);
    named.subject_ = std::move(subject);
    return named;
}

Failure Failure::withAdvice(std::string advice) const {
    Failure advised(*this);
    advised.advice_ = std::move(advice);
    return advised;
}

void FailurePath::armRecovery(Recovery recovery) {
    armed_ = std::move(recovery);
}

void FailurePath::disarmRecovery() {
    armed_ = nullptr;
}

ArmedRecovery::ArmedRecovery(FailurePath& path, Recovery recovery, Recovery afterwards)
    : path_(path),
      afterwards_(std::move(afterwards)),
      exceptionsInFlight_(std::uncaught_exceptions()) {
    path_.armRecovery(std::move(recovery));
}

ArmedRecovery::~ArmedRecovery() {
    // Compared with the count at arming, not with zero: a stretch begun while another exception
    // unwinds starts at 1 and still ends normally at 1.
    if (std::uncaught_exceptions() == exceptionsInFlight_)
        path_.armRecovery(std::move(afterwards_));
}

Place FailurePath::recover(const Failure& failure) {
    if (!armed_) throw UnrecoveredFailure{failure};
    // A copy runs, so that the recovery may re-arm without destroying itself.
    Recovery running = armed_;
    try {
        // Only a Failure is converted; anything else the recovery throws passes through unchanged.
        return running(failure);
    } catch (const Failure& inner) {
        throw UnrecoveredFailure{inner};
    }
}

}  // namespace console
