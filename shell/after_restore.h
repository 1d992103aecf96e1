// What terno tells on stderr once the terminal is back: the screens are gone
// by then, so what the user has to act on after the run is said there, one
// line each, gathered here and nowhere else.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"

namespace shell {

// Closes every channel and saves the printouts CUPS never got, then returns
// the lines to print after the terminal is restored: each printout kept, a
// recording that stopped, and how to make a library when the run found none.
// Never throws: it runs on the program's way out, however the run ended.
std::vector<std::string> linesAfterRestore(Program& program);

}  // namespace shell
