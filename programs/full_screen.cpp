#include "programs/full_screen.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "console/flow/interrupt.h"

namespace programs {

int runFullScreen(const char* name, const std::function<void(console::TerminalDisplay&)>& body,
                  const std::function<void()>& afterwards) {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s needs a terminal.\n", name);
        return 1;
    }
    int signal = 0;
    try {
        console::TerminalDisplay terminal;
        try {
            body(terminal);
        } catch (const console::Interrupted& interrupted) {
            signal = interrupted.signal;
        }
    } catch (const std::exception& error) {
        // Printed only now that the terminal is given back.
        if (afterwards) afterwards();
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    if (afterwards) afterwards();
    // The terminal is restored by now; the signal ends the program as it would have.
    if (signal != 0) console::TerminalDisplay::reraise(signal);
    return 0;
}

}  // namespace programs
