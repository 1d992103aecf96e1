#include "devices/printers/printout_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "console/terminal/cp437.h"

namespace devices {

namespace {

// What becomes of a code the program sends a printer as a command, not as
// a glyph.
enum class Command { Drop, Keep };

struct PrinterCode {
    char code;
    Command command;
};

// CR goes and LF stays, so the CR LF of every line is LF; the cancel has
// nothing to cancel in a job of its own.
constexpr PrinterCode PrinterCodes[] = {
    {'\r', Command::Drop},
    {'\n', Command::Keep},
    {'\f', Command::Keep},
    {'\x18', Command::Drop},
};

}  // namespace

std::string printoutText(std::string_view paper) {
    std::string text;
    text.reserve(paper.size() + paper.size() / 2);
    for (const char c : paper) {
        const auto* row = std::find_if(std::begin(PrinterCodes), std::end(PrinterCodes),
                                       [c](const PrinterCode& p) { return p.code == c; });
        if (row == std::end(PrinterCodes))
            console::cp437::appendUtf8(text,
                                       console::cp437::toUnicode(static_cast<std::uint8_t>(c)));
        else if (row->command == Command::Keep)
            text.push_back(c);
    }
    return text;
}

}  // namespace devices
