// A printer that is a pipe: a reader that goes away is a printer failure,
// and a reader that stops reading neither holds the program for ever nor
// keeps a termination signal from ending it. The signals are set up as the
// programs set them up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include "console/flow/interrupt.h"
#include "console/terminal/terminal_signals.h"
#include "device_test_support.h"
#include "devices/printers/printer_port.h"
#include "support/driven_keys.h"
#include "support/sleeping_keys.h"

namespace {

using device_tests::failureOf;
using devices::Direction;
using namespace std::chrono_literals;

// More than any pipe holds.
const std::string Report(1 << 20, 'a');

struct PrinterPipeTest : device_tests::ChannelsTest {
    PrinterPipeTest() {
        map.lpt1 = (dir / "lpt1").string();
        if (::mkfifo(map.lpt1.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        // The printer's far end, which reads only when the test says so.
        reader = ::open(map.lpt1.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader < 0) throw std::runtime_error("no reader");
    }
    ~PrinterPipeTest() override {
        if (reader >= 0) ::close(reader);
        console::pendingSignal().store(0);
    }

    bool pipeFull() const {
        int held = 0;
        return ::ioctl(reader, FIONREAD, &held) == 0 && held >= ::fcntl(reader, F_GETPIPE_SZ);
    }

    // Runs `print` while `farEnd` reads the pipe on a thread of its own;
    // `done` tells the far end that the print has ended, however it ended,
    // and the far end is waited for.
    static void besideFarEnd(const std::function<void(const std::atomic<bool>& done)>& farEnd,
                             const std::function<void()>& print) {
        std::atomic<bool> done{false};
        std::thread thread([&] { farEnd(done); });
        struct Join {
            std::atomic<bool>& done;
            std::thread& thread;
            ~Join() {
                done = true;
                thread.join();
            }
        } join{done, thread};
        print();
    }

    // Runs `print`; `whenFull` once the pipe is full. Should the print
    // still be going after `limit`, the reader drains the pipe so that a
    // write stuck in the kernel ends: the test then fails instead of
    // hanging. True when no rescue was needed.
    bool endsUnaided(const std::function<void()>& print, std::chrono::seconds limit,
                     const std::function<void()>& whenFull = nullptr) {
        std::atomic<bool> rescued{false};
        const auto farEnd = [&](const std::atomic<bool>& done) {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            bool full = false;
            while (!done && std::chrono::steady_clock::now() < deadline) {
                if (!full && pipeFull()) {
                    full = true;
                    if (whenFull) whenFull();
                }
                std::this_thread::sleep_for(10ms);
            }
            if (done) return;
            rescued = true;
            char sink[4096];
            while (!done)
                if (::read(reader, sink, sizeof sink) <= 0) std::this_thread::sleep_for(10ms);
        };
        besideFarEnd(farEnd, print);
        return !rescued;
    }

    console::TerminalSignals signals{-1};
    int reader = -1;
};

TEST_F(PrinterPipeTest, AReaderThatLeavesFailsTheWrite) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT1", Direction::Output);
    ::close(std::exchange(reader, -1));
    EXPECT_EQ(failureOf([&] { channels.writeLine(1, "REPORT"); }), "write LPT1: Broken pipe");
}

TEST_F(PrinterPipeTest, APrinterThatTakesNothingFailsAfterTenSeconds) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT1", Direction::Output);
    std::string failure;
    EXPECT_TRUE(
        endsUnaided([&] { failure = failureOf([&] { channels.writeText(1, Report); }); }, 30s));
    EXPECT_EQ(failure, "write LPT1: Not accepting data for 10 seconds");
}

TEST_F(PrinterPipeTest, ATerminationSignalEndsAWaitForThePrinter) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT1", Direction::Output);
    bool interrupted = false;
    EXPECT_TRUE(endsUnaided(
        [&] {
            try {
                channels.writeText(1, Report);
            } catch (const console::Interrupted& signal) {
                interrupted = signal.signal == SIGTERM;
            }
        },
        8s, [] { ::kill(::getpid(), SIGTERM); }));
    EXPECT_TRUE(interrupted);
}

TEST_F(PrinterPipeTest, APrinterThatTakesSlowlyGetsEveryByteOnce) {
    devices::PrinterPort printer(con, "LPT1", map.lpt1);
    // Four pipes' worth: enough for the writes to wait time and again.
    const std::string report(1 << 18, 'a');
    std::string printed;
    // Reads only once the pipe is full, then a piece at a time, so that the
    // writes wait for room again and again.
    const auto farEnd = [&](const std::atomic<bool>& done) {
        char piece[4096];
        for (;;) {
            const bool finished = done;
            if (pipeFull() || finished) {
                ssize_t n;
                while ((n = ::read(reader, piece, sizeof piece)) > 0) {
                    printed.append(piece, static_cast<std::size_t>(n));
                    if (!finished) break;
                }
            }
            if (finished) return;
            std::this_thread::sleep_for(2ms);
        }
    };
    besideFarEnd(farEnd, [&] { printer.write(report); });
    EXPECT_EQ(std::count(printed.begin(), printed.end(), 'a'), static_cast<long>(report.size()));
    EXPECT_EQ(printed.find_first_not_of("a\r\n"), std::string::npos);
}

TEST_F(PrinterPipeTest, TheKeyboardIsReadWhileThePrinterTakesNothing) {
    testing_support::DrivenKeys script;
    script.idleFor(60s);
    std::atomic<bool> askedWhileFull{false};
    script.observe([&] {
        if (pipeFull()) askedWhileFull = true;
    });
    testing_support::SleepingKeys keyboard(script);
    console::Console live(display, keyboard);
    devices::PrinterPort printer(live, "LPT1", map.lpt1);
    const auto print = [&] { EXPECT_THROW(printer.write(Report), console::Interrupted); };
    // Once the keyboard was asked during the wait, or after a while, the
    // wait is ended.
    const auto stop = [&] {
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        while (!askedWhileFull && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(10ms);
        ::kill(::getpid(), SIGTERM);
    };
    EXPECT_TRUE(endsUnaided(print, 8s, stop));
    EXPECT_TRUE(askedWhileFull);
}

}  // namespace
