// terno: the main program. No arguments, no configuration file: the
// environment maps COM1, COM2, LPT1 and LPT2 onto this machine.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "console/interrupt.h"
#include "console/terminal.h"
#include "shell/program.h"

int main(int argc, char**) {
    if (argc > 1) {
        std::fputs("terno takes no arguments; see README.md for the TERNO_* variables.\n", stderr);
        return 2;
    }
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fputs("terno needs a terminal.\n", stderr);
        return 1;
    }
    int signal = 0;
    try {
        console::TerminalDisplay terminal;
        try {
            shell::Program program(terminal, terminal, devices::DeviceMap::fromEnvironment());
            shell::runProgram(program);
            terminal.finish(program.con.screen());
        } catch (const console::Interrupted& interrupted) {
            signal = interrupted.signal;
        }
    } catch (const std::exception& error) {
        // Printed only now that the terminal is given back.
        std::fprintf(stderr, "terno: %s\n", error.what());
        return 1;
    }
    // The terminal is restored by now; the signal ends the program as it would have.
    if (signal != 0) console::TerminalDisplay::reraise(signal);
    return 0;
}
