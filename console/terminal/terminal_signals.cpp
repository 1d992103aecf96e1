#include "console/terminal/terminal_signals.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "console/flow/interrupt.h"

namespace console {

namespace {

// What the crash handler needs, prepared beforehand: it may only make
// async-signal-safe calls.
struct CrashRestore {
    int fd = -1;
    termios modes{};
    bool haveModes = false;
    std::array<char, 512> sequence{};
    std::size_t length = 0;
    volatile sig_atomic_t armed = 0;
};

CrashRestore crashRestore;

extern "C" void onTermination(int signal) {
    pendingSignal().store(signal);
}

extern "C" void onCrash(int signal) {
    if (crashRestore.armed) {
        if (crashRestore.haveModes) ::tcsetattr(crashRestore.fd, TCSANOW, &crashRestore.modes);
        const char* p = crashRestore.sequence.data();
        std::size_t left = crashRestore.length;
        while (left > 0) {
            const ssize_t n = ::write(crashRestore.fd, p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    // The handler was reset on entry: the signal, blocked until we return,
    // then takes its default action.
    ::raise(signal);
}

void install(int signal, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, &previous);
}

}  // namespace

TerminalSignals::TerminalSignals(int ttyFd) {
    crashRestore.fd = ttyFd;
    crashRestore.haveModes = ::tcgetattr(ttyFd, &crashRestore.modes) == 0;
    crashRestore.armed = 0;
    // Reads and writes carry on after a termination signal; the waits in
    // poll(2) return at once and see the flag.
    for (std::size_t i = 0; i < Termination.size(); ++i)
        install(Termination[i], onTermination, SA_RESTART, previousTermination_[i]);
    for (std::size_t i = 0; i < Crash.size(); ++i)
        install(Crash[i], onCrash, SA_RESETHAND, previousCrash_[i]);
    // A broken pipe is then EPIPE from the write, which the printer reports.
    install(SIGPIPE, SIG_IGN, 0, previousPipe_);
}

TerminalSignals::~TerminalSignals() {
    crashRestore.armed = 0;
    for (std::size_t i = 0; i < Termination.size(); ++i)
        ::sigaction(Termination[i], &previousTermination_[i], nullptr);
    for (std::size_t i = 0; i < Crash.size(); ++i)
        ::sigaction(Crash[i], &previousCrash_[i], nullptr);
    ::sigaction(SIGPIPE, &previousPipe_, nullptr);
}

void TerminalSignals::armCrashRestore(std::string_view leaveSequence) {
    crashRestore.armed = 0;
    crashRestore.length = std::min(leaveSequence.size(), crashRestore.sequence.size());
    std::copy_n(leaveSequence.data(), crashRestore.length, crashRestore.sequence.data());
    crashRestore.armed = 1;
}

void TerminalSignals::disarmCrashRestore() {
    crashRestore.armed = 0;
}

void TerminalSignals::reraise(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    // Only reached for a signal whose default is to be ignored.
    ::_exit(128 + signal);
}

}  // namespace console
