// terno: the main program. No arguments but --help and --version, no
// configuration file: the environment maps COM1, COM2, LPT1 and LPT2 onto
// this machine.
#include <cstdio>
#include <string>
#include <vector>

#include "programs/command_line.h"
#include "programs/full_screen.h"
#include "shell/after_restore.h"
#include "shell/program.h"

namespace {

const char* const Help =
    "usage: terno [--help | --version]\n"
    "Monitor, waypoint library and waypoint transfer for NMEA 0183 receivers.\n"
    "\n"
    "It runs full screen on the terminal (at least 80 by 24) in the current\n"
    "directory and takes no arguments but these:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The screens say COM1, COM2, LPT1 and LPT2; the environment says which devices\n"
    "they are on this machine:\n"
    "  TERNO_COM1         the serial port COM1 (default /dev/ttyS0)\n"
    "  TERNO_COM2         the serial port COM2 (default /dev/ttyS1)\n"
    "  TERNO_LPT1         the printer LPT1 (default /dev/lp0)\n"
    "  TERNO_LPT2         the printer LPT2 (default /dev/lp1)\n"
    "  TERNO_MODEM_LINES  \"ignore\": no wait for DSR and CTS, for receivers wired\n"
    "                     with data and ground only\n"
    "  TERNO_RECORD       a file that every byte read from the receiver is added to\n"
    "  TERNO_UPLOAD       \"nmea\": uploads in standard NMEA 0183 (checksums, CR LF,\n"
    "                     names as IDs, routes sent once); \"classic\", the default:\n"
    "                     the bytes older receivers rely on\n"
    "A serial port may be a tty device or a pseudo-terminal (terno-sim makes one),\n"
    "at 4800 baud unless named after an @ (/dev/ttyUSB0@9600), or a receiver on\n"
    "the network: tcp://HOST:PORT, udp://[ADDRESS]:PORT[@HOST:PORT] or\n"
    "gpsd://HOST[:PORT];\n"
    "a printer that is a regular file is appended to, like paper, and cups: or\n"
    "cups:QUEUE prints through CUPS (its default destination, or that queue);\n"
    "a printout CUPS could not take is kept for the next one, and at the end\n"
    "saved in LPT1.PRN or LPT2.PRN in the current directory.\n"
    "\n"
    "Files, in the current directory, in any letter case:\n"
    "  GPSWPT.DAT  the waypoint library (terno-create makes a fresh one)\n"
    "  GPTST.DAT   a scratch file that proves the disk writable\n"
    "  TERNO.DAT   what an upload to a file (Alt+F) wrote\n"
    "\n"
    "The screens and their keys: terno(1).\n";

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = programs::answerCommandLine(argc, argv, "terno", Help)) return *status;
    std::vector<std::string> told;
    return programs::runFullScreen(
        "terno",
        [&told](console::TerminalDisplay& terminal) {
            shell::Program program(terminal, terminal, devices::DeviceMap::fromEnvironment());
            // However the run ends, what it leaves to tell (a printout CUPS
            // never got, saved to a file before the program goes, among it)
            // is gathered while the program is still there.
            struct TellAfterwards {
                shell::Program& program;
                std::vector<std::string>& told;
                ~TellAfterwards() { told = shell::linesAfterRestore(program); }
            } tell{program, told};
            shell::runProgram(program);
            terminal.finish(program.con.screen());
        },
        [&told] {
            for (const std::string& line : told) std::fprintf(stderr, "terno: %s\n", line.c_str());
        });
}
