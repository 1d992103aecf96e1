/*
 * Writes a key as a string whose size tells its kind.
 */
#include "console/terminal/key.h"

namespace console {

std::string Key::text() const {
    if (isEmpty()) return {};
    if (isCharacter()) return std::string(1, static_cast<char>(code_));
    // Braces make both characters content; parentheses would mean a count and a fill character.
    return std::string{'\0', static_cast<char>(code_)};
}

}  // namespace console
