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

#include "support/driven_keys.h"
#include "support/monitor_feed.h"
#include "support/program_fixture.h"

namespace testing_support {

struct MonitorFixture : ProgramFixtureWith<DrivenKeys> {
    MonitorFixture() {
        map.com1 = com1.slavePath();
        map.com2 = com2.slavePath();
    }
    // The program lets go of the ports before the receivers go.
    ~MonitorFixture() override { program.reset(); }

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

    monitor::MonitorSession& session() const { return program->monitor; }

    Receiver com1;
    Receiver com2;
    int port_ = 1;
};

}  // namespace testing_support
