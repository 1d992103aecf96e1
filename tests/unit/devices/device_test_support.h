// What the device tests share: a console with nothing behind it, channels
// on a temporary directory, the screens' open strings, and a failure
// spelled as its message.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/flow/failure.h"
#include "devices/channels.h"
#include "devices/ports.h"
#include "support/headless_fixture.h"
#include "support/read_only_dir.h"
#include "support/small_disk.h"

namespace device_tests {

// The ports as the monitor and the upload port screen open them.
inline constexpr std::string_view MonitorCom1 = devices::portRow(devices::Port::Com1).monitor;
inline constexpr std::string_view MonitorCom2 = devices::portRow(devices::Port::Com2).monitor;
inline constexpr std::string_view UploadCom1 = devices::portRow(devices::Port::Com1).uploadCheck;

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

// Channels tests on disks that refuse writes: one nobody may write, one
// nearly full.
struct ProtectedDiskTest : ChannelsTest {
    // A directory nobody may write, holding GPSWPT.DAT with `library`, as
    // the channels' directory; empty where this machine cannot make one
    // (readOnly says why).
    std::filesystem::path protectDisk(const std::string& library) {
        const auto where = dir / "protected";
        readOnly.emplace(where, std::map<std::string, std::string>{{"GPSWPT.DAT", library}});
        if (!readOnly->ready()) return {};
        map.directory = where;
        return where;
    }

    // A 16 kB disk as the channels' directory; empty where this machine
    // cannot make one (smallDisk says why).
    std::filesystem::path makeSmallDisk() {
        const auto where = dir / "small";
        smallDisk.emplace(where, "16k");
        if (!smallDisk->whyNotSmall().empty()) return {};
        map.directory = where;
        return where;
    }

    std::optional<testing_support::ReadOnlyDir> readOnly;
    std::optional<testing_support::SmallDisk> smallDisk;
};

// Channels made once COM1 leads to the value a case gives it.
struct Com1Test : testing_support::ConsoleFixture {
    void useCom1(const std::string& value) {
        map.com1 = value;
        channels = std::make_unique<devices::Channels>(con, map);
        // The keys are the test's: a wait only turns.
        channels->setReadWaitHook([] {});
    }

    std::unique_ptr<devices::Channels> channels;
};

}  // namespace device_tests
