#include "console/terminal/terminal_type.h"

#include <cstdlib>

// term.h defines a macro for every capability name; kept to this file.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace console {

std::string unusableTerminal(int ttyFd) {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0')
        return "TERM is not set, so the terminal's type is unknown";
    const std::string name = type;
    const std::string cannotPlace = "this terminal (TERM=" + name + ") cannot place the cursor";
    int error = 0;
    if (::setupterm(type, ttyFd, &error) != OK) {
        // 1: a hardcopy terminal, which has no cursor to place.
        if (error == 1) return cannotPlace;
        return "the terminal type \"" + name + "\" (TERM) is not known here";
    }
    const char* cup = ::tigetstr("cup");
    const bool placesCursor = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
    ::del_curterm(cur_term);
    return placesCursor ? std::string() : cannotPlace;
}

}  // namespace console
