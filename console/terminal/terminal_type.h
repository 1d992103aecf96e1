// Whether the terminal type that TERM names can show the screens: it must be
// known on this machine and able to place the cursor.
#pragma once

#include <string>

namespace console {

// Why the terminal on `ttyFd` cannot show the screens, as a phrase to put in
// a message; empty when it can. Reads the terminal's description only:
// nothing is sent to the terminal and its modes stay as they are.
std::string unusableTerminal(int ttyFd);

}  // namespace console
