// What the device tests share: a console with nothing behind it, channels
// on a temporary directory, and a failure spelled as its message.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/failure.h"
#include "console/headless.h"
#include "devices/channels.h"
#include "support/temp_dir.h"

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

inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ChannelsTest : ::testing::Test {
    ChannelsTest() {
        map.directory = dir.path();
        map.com1 = (dir / "no-com1").string();
        map.com2 = (dir / "no-com2").string();
        map.lpt1 = (dir / "lpt1.txt").string();
        map.lpt2 = (dir / "lpt2.txt").string();
    }

    testing_support::TempDir dir;
    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con{display, keys};
    devices::DeviceMap map;
};

}  // namespace device_tests
