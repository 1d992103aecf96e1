// The life of a full-screen program on the terminal, the same for terno and
// terno-create: the terminal taken and always given back, errors told once
// it is back, and a termination signal left to end the process.
#pragma once

#include <functional>

#include "console/terminal/terminal.h"

namespace programs {

// Runs `body` full screen and returns the exit status. `body` ends normally
// by handing its last screen to terminal.finish(). Without a terminal on
// standard input and output, or when an error escapes, the program ends
// with status 1 and one line on stderr, printed after the terminal is
// restored; a termination signal ends the process by that signal, also
// after the terminal is restored. `afterwards`, when given, runs once the
// terminal is restored, however the body ended: for what the program has
// to tell on stderr.
int runFullScreen(const char* name, const std::function<void(console::TerminalDisplay&)>& body,
                  const std::function<void()>& afterwards = nullptr);

}  // namespace programs
