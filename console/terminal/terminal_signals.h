// The signals of a full-screen session: termination signals only raise
// console::pendingSignal(), so the terminal is restored by unwinding; a
// crash restores the terminal itself and then dies of its signal; SIGPIPE
// is ignored, so that a printer pipe whose reader has gone fails the write.
#pragma once

#include <signal.h>

#include <array>
#include <string_view>

namespace console {

class TerminalSignals {
  public:
    // Saves the modes of the terminal `ttyFd` as they are now, before the
    // full-screen mode changes them, and installs the handlers.
    explicit TerminalSignals(int ttyFd);
    // Puts back the handlers that were there before.
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // From now on a crash also writes `leaveSequence` (leave the alternate
    // screen, plain attributes, cursor shown) to the terminal.
    void armCrashRestore(std::string_view leaveSequence);
    // The full-screen mode has ended: a crash has nothing left to restore.
    void disarmCrashRestore();

    // Ends the process by `signal` with its default action, so that the
    // exit status tells which signal it was.
    [[noreturn]] static void reraise(int signal);

  private:
    static constexpr std::array<int, 3> Termination = {SIGINT, SIGTERM, SIGHUP};
    static constexpr std::array<int, 5> Crash = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL};

    std::array<struct sigaction, Termination.size()> previousTermination_{};
    std::array<struct sigaction, Crash.size()> previousCrash_{};
    struct sigaction previousPipe_ {};
};

}  // namespace console
