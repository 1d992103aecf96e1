// The devices of a test in a directory of its own.
#pragma once

#include <filesystem>

#include "devices/device_map.h"

namespace testing_support {

// The program's files in `dir`, serial ports that are not there (a test
// that needs one points COM1 or COM2 at its receiver) and printers that are
// files in `dir`, filling like paper.
inline devices::DeviceMap deviceMapIn(const std::filesystem::path& dir) {
    devices::DeviceMap map;
    map.directory = dir;
    map.com1 = (dir / "no-com1").string();
    map.com2 = (dir / "no-com2").string();
    map.lpt1 = (dir / "lpt1.txt").string();
    map.lpt2 = (dir / "lpt2.txt").string();
    return map;
}

}  // namespace testing_support
