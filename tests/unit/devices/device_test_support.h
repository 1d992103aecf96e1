// What the device tests share: a console with nothing behind it, channels
// on a temporary directory, and a failure spelled as its message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/flow/failure.h"
#include "devices/channels.h"
#include "support/headless_fixture.h"

namespace device_tests {

// "operation: reason" of the failure `action` raises, "" when it succeeds.
template <typename Action>
std::string failureOf(Action action) {
    try {
        action();
    } catch (const console::Failure& failure) {
        return failure.operation() + ": " + failure.reason();
    }
    return "";
}

using ChannelsTest = testing_support::ConsoleFixture;

}  // namespace device_tests
