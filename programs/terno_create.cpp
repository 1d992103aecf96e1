// terno-create: makes a fresh waypoint library, GPSBAK.DAT, and edits it.
// No arguments but --help and --version.
#include "console/console.h"
#include "create_utility/creation_utility.h"
#include "devices/channels.h"
#include "programs/command_line.h"
#include "programs/full_screen.h"

namespace {

const char* const Help =
    "usage: terno-create [--help | --version]\n"
    "Makes a fresh waypoint library, GPSBAK.DAT, and opens it in the library editor.\n"
    "\n"
    "It runs full screen on the terminal (at least 80 by 24) in the current\n"
    "directory; when GPSBAK.DAT is there already it goes straight to the editor.\n"
    "It takes no arguments but these:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "It opens no serial port and no printer: terno's device variables (TERNO_COM1,\n"
    "TERNO_COM2, TERNO_LPT1, TERNO_LPT2, TERNO_MODEM_LINES) do not concern it.\n"
    "\n"
    "Files, in the current directory, in any letter case:\n"
    "  GPSBAK.DAT  the library it makes (500 blank waypoints) and edits\n"
    "  GPTST.DAT   a scratch file that proves the disk writable\n"
    "It never reads or writes GPSWPT.DAT: rename GPSBAK.DAT to GPSWPT.DAT for terno\n"
    "to use it.\n"
    "\n"
    "The screens and their keys: terno-create(1).\n";

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = programs::answerCommandLine(argc, argv, "terno-create", Help))
        return *status;
    return programs::runFullScreen("terno-create", [](console::TerminalDisplay& terminal) {
        console::Console con(terminal, terminal);
        devices::Channels channels(con, devices::DeviceMap::fromEnvironment());
        create_utility::runCreationUtility(con, channels);
        terminal.finish(con.screen());
    });
}
