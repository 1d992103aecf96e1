// terno-create: makes a fresh waypoint library, GPSBAK.DAT, and edits it.
// No arguments; the same environment as terno maps the devices.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "console/console.h"
#include "console/interrupt.h"
#include "console/terminal.h"
#include "create_utility/creation_utility.h"
#include "devices/channels.h"

int main(int argc, char**) {
    if (argc > 1) {
        std::fputs("terno-create takes no arguments.\n", stderr);
        return 2;
    }
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fputs("terno-create needs a terminal.\n", stderr);
        return 1;
    }
    int signal = 0;
    try {
        console::TerminalDisplay terminal;
        try {
            console::Console con(terminal, terminal);
            devices::Channels channels(con, devices::DeviceMap::fromEnvironment());
            create_utility::runCreationUtility(con, channels);
            terminal.finish(con.screen());
        } catch (const console::Interrupted& interrupted) {
            signal = interrupted.signal;
        }
    } catch (const std::exception& error) {
        // Printed only now that the terminal is given back.
        std::fprintf(stderr, "terno-create: %s\n", error.what());
        return 1;
    }
    // The terminal is restored by now; the signal ends the program as it would have.
    if (signal != 0) console::TerminalDisplay::reraise(signal);
    return 0;
}
