/*
 * blankValue passes an empty text to showValue, which sets the colours and calls writeField, the
 * one place that prints.
 */
#include "monitor/value_fields.h"

#include <string>

#include "console/frame.h"

namespace monitor {

void writeField(console::Console& con, const ValueField& field, int foreground, int background,
                std::string_view text) {
    const auto width = static_cast<std::size_t>(field.width());
    // substr stops at the end of a shorter text; resize then adds the blanks, so "9" in a
    // four-cell field becomes "9" and three blanks.
    std::string cells(text.substr(0, width));
    cells.resize(width, ' ');
    con.printAt(field.row, field.column, foreground, background, cells);
}

void showValue(console::Console& con, const ValueField& field, std::string_view text) {
    writeField(con, field, console::Black, console::White, text);
}

void blankValue(console::Console& con, const ValueField& field) {
    showValue(con, field, {});
}

}  // namespace monitor
