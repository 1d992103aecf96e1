// The whole program with two pseudo-terminals as COM1 and COM2, driven by a
// script that waits for the monitor: given these sentences and keys, the
// screen looks like this.
#pragma once

#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "console/headless.h"
#include "shell/program.h"
#include "support/driven_keys.h"
#include "support/monitor_feed.h"
#include "support/temp_dir.h"

namespace testing_support {

struct MonitorFixture : ::testing::Test {
    MonitorFixture() {
        map.directory = dir.path();
        map.com1 = com1.slavePath();
        map.com2 = com2.slavePath();
        map.lpt1 = (dir / "lpt1.txt").string();
        map.lpt2 = (dir / "lpt2.txt").string();
    }

    // Runs until the script runs dry or the program ends; true when it ended.
    bool run(console::Place start = console::Place::MainMenu,
             const std::function<void(shell::Program&)>& setup = {}) {
        program = std::make_unique<shell::Program>(*shownOn, *keySource, map);
        if (setup) setup(*program);
        try {
            shell::runProgram(*program, start);
            return true;
        } catch (const console::ScriptEnded&) {
            return false;
        }
    }

    // From the main menu into the monitor on COM1 or COM2, until it waits.
    void enterMonitor(int port = 1) {
        port_ = port;
        keys.press(console::keys::Enter);
        if (port == 2) keys.press(console::keys::Down);
        keys.press(console::keys::Enter);
        settleInWait();
    }

    // The receiver sends these bytes; the script goes on once the monitor
    // has taken them all in.
    void send(std::string bytes) {
        sendOnly(std::move(bytes));
        settle();
    }
    void sendOnly(std::string bytes) {
        keys.then([this, bytes] { deliver(bytes); });
    }
    void sentence(const std::string& line) { send(line + "\r\n"); }

    // Until nothing the receiver sent is left unread: the monitor waits for
    // data or for the rest of a field.
    void settle() {
        keys.until([this] { return drained() && !backlog(); });
    }
    // Until the monitor is in its wait for data.
    void settleInWait() {
        keys.until([this] {
            return program && program->con.events().state(source()) == console::EventState::On &&
                   drained() && !backlog();
        });
    }
    console::EventSource source() const {
        return port_ == 1 ? console::EventSource::SerialData1 : console::EventSource::SerialData2;
    }
    bool drained() const { return receiver().unread() == 0; }
    bool backlog() const {
        return program && testing_support::backlog(program->con.events(), source());
    }

    void deliver(const std::string& bytes) const { receiver().deliver(bytes); }

    const Receiver& receiver() const { return port_ == 1 ? com1 : com2; }

    // A library of `count` records, numbered from 001, with the names given
    // by `nameOf`.
    void writeLibrary(int count, const std::function<std::string(int)>& nameOf) const {
        std::string file;
        for (int i = 1; i <= count; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "%03d", i);
            std::string name = nameOf(i);
            name.resize(18, ' ');
            file += std::string(number) + ",0000.000N,00000.000W," + name + "\r\n";
        }
        dir.write("gpswpt.dat", file);
    }

    const console::Screen& screen() const { return program->con.screen(); }
    std::string textAt(int row, int column, int n) const { return screen().textAt(row, column, n); }
    console::Colour colourAt(int row, int column) const { return screen().colourAt(row, column); }
    monitor::MonitorSession& session() const { return program->monitor; }

    TempDir dir;
    Receiver com1;
    Receiver com2;
    devices::DeviceMap map;
    console::HeadlessDisplay display;
    DrivenKeys keys;
    // What the program presents to and takes keys from: a test may put a
    // display or a keyboard of its own in front of the script.
    console::Display* shownOn = &display;
    console::KeySource* keySource = &keys;
    std::unique_ptr<shell::Program> program;
    int port_ = 1;
};

}  // namespace testing_support
