// The failure an action is expected to raise, as plain values a test can
// compare: its operation, its reason, its subject and its advice. An action that raises
// none fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/flow/failure.h"

namespace testing_support {

struct Raised {
    std::string operation;
    std::string reason;
    std::string subject;
    std::string advice;
};

template <typename Action>
Raised raisedBy(Action action) {
    try {
        action();
    } catch (const console::Failure& failure) {
        return {failure.operation(), failure.reason(), failure.subject(), failure.advice()};
    }
    ADD_FAILURE() << "no failure was raised";
    return {};
}

}  // namespace testing_support
