// A serial port that is the program's own terminal is refused: the keyboard
// must never become the receiver. Each open runs in a child process whose
// terminal the case sets up, so that the test runner's own stdio and
// session stay as they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "device_test_support.h"
#include "support/device_map_in.h"
#include "support/pseudo_terminal.h"

namespace {

using device_tests::failureOf;
using device_tests::MonitorCom1;
using devices::Direction;

constexpr const char* Refused = "open COM1: this is TERNO's own terminal";

// The child's standard streams are on /dev/null but for the one that is
// on its terminal; without one, the terminal is its controlling terminal.
constexpr int Controlling = -1;

enum class Com1 { DevTty, TerminalItself, AnotherTerminal };

struct Case {
    const char* what;
    int stream;
    Com1 com1;
    const char* expected;
};

// The child's terminal and COM1 as the case says; what the open of COM1
// fails with, "" when it opens.
std::string openInChild(const Case& c) {
    testing_support::PseudoTerminal own;
    testing_support::PseudoTerminal other;
    testing_support::TempDir dir;
    int result[2];
    if (::pipe2(result, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(result[0]);
        std::string text = "child set-up failed";
        // A session of its own has no controlling terminal to begin with.
        if (::setsid() >= 0) {
            const int null = ::open("/dev/null", O_RDWR);
            for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
            const int terminal = ::open(own.slavePath().c_str(), O_RDWR | O_NOCTTY);
            bool ready = null >= 0 && terminal >= 0;
            if (c.stream == Controlling)
                ready = ready && ::ioctl(terminal, TIOCSCTTY, 0) == 0;
            else
                ready = ready && ::dup2(terminal, c.stream) >= 0;
            if (ready) {
                try {
                    console::HeadlessDisplay display;
                    console::ScriptedKeys keys;
                    console::Console con{display, keys};
                    devices::DeviceMap map = testing_support::deviceMapIn(dir.path());
                    map.com1 = c.com1 == Com1::DevTty           ? "/dev/tty"
                               : c.com1 == Com1::TerminalItself ? own.slavePath()
                                                                : other.slavePath();
                    devices::Channels channels(con, map);
                    text =
                        failureOf([&] { channels.openChannel(1, MonitorCom1, Direction::Input); });
                } catch (...) {
                    text = "unexpected exception";
                }
            }
        }
        const bool sent =
            ::write(result[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(result[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(result[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child ended badly: " + text;
    return text;
}

TEST(OwnTerminal, APortThatIsTheProgramsOwnTerminalIsRefused) {
    const Case cases[] = {
        {"/dev/tty", Controlling, Com1::DevTty, Refused},
        {"the controlling terminal by its name", Controlling, Com1::TerminalItself, Refused},
        {"the terminal of stdin", STDIN_FILENO, Com1::TerminalItself, Refused},
        {"the terminal of stdout", STDOUT_FILENO, Com1::TerminalItself, Refused},
        {"the terminal of stderr", STDERR_FILENO, Com1::TerminalItself, Refused},
        {"another terminal is a port", Controlling, Com1::AnotherTerminal, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(openInChild(c), c.expected);
    }
}

}  // namespace
