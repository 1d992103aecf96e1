// Who holds a serial port: the /proc scan finds the other process with the
// device open and names it, and passes over what it cannot read.
#include "devices/receivers/port_holder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/held_port.h"
#include "support/pseudo_terminal.h"
#include "support/temp_dir.h"

namespace {

using devices::findPortHolder;
using devices::PortHolder;

TEST(PortHolder, TheProcessWithTheDeviceOpenIsNamedWithItsNumber) {
    testing_support::PseudoTerminal pty;
    const testing_support::HeldPort held(pty.slavePath(), "navholder");
    EXPECT_EQ(findPortHolder(pty.slavePath()), (PortHolder{"navholder", held.pid()}));
    EXPECT_EQ(devices::portInUseReason(pty.slavePath()),
              "port in use by navholder (pid " + std::to_string(held.pid()) + ")");
}

TEST(PortHolder, ThisProcessIsNoHolderToName) {
    // The test holds the slave side itself.
    testing_support::PseudoTerminal pty;
    EXPECT_EQ(findPortHolder(pty.slavePath()), std::nullopt);
    EXPECT_EQ(devices::portInUseReason(pty.slavePath()), "port in use by another program");
}

TEST(PortHolder, WhatIsNoDeviceHasNoHolder) {
    testing_support::TempDir dir;
    std::ofstream(dir / "file") << "x";
    EXPECT_EQ(findPortHolder((dir / "file").string()), std::nullopt);
    EXPECT_EQ(findPortHolder((dir / "missing").string()), std::nullopt);
}

// A table of processes as /proc lays them out, whose descriptors lead to
// real files and devices.
TEST(PortHolder, TheScanPassesOverWhatItCannotReadAndTakesTheLowestNumber) {
    testing_support::PseudoTerminal pty;
    testing_support::PseudoTerminal other;
    testing_support::TempDir proc;
    const auto process = [&](const std::string& pid, const char* comm,
                             const std::vector<std::string>& fds) {
        std::filesystem::create_directories(proc / pid / "fd");
        if (comm) std::ofstream(proc / pid / "comm") << comm << "\n";
        for (std::size_t i = 0; i < fds.size(); ++i)
            std::filesystem::create_symlink(fds[i], proc / pid / "fd" / std::to_string(i));
    };
    process("self", "terno", {pty.slavePath()});
    process("812", "gpsd", {"/dev/null", pty.slavePath()});
    process("900", "minicom", {pty.slavePath()});
    process("40", "cat", {other.slavePath(), (proc / "gone").string()});
    // Ended between the scan's looks: its name is gone.
    process("41", nullptr, {pty.slavePath()});
    // Another user's: its descriptors cannot be listed.
    std::filesystem::create_directories(proc / "42");
    std::ofstream(proc / "42" / "comm") << "secret\n";
    process("7x", "bogus", {pty.slavePath()});
    EXPECT_EQ(findPortHolder(pty.slavePath(), proc.path()), (PortHolder{"gpsd", 812}));
    EXPECT_EQ(findPortHolder(other.slavePath(), proc.path()), (PortHolder{"cat", 40}));
}

}  // namespace
