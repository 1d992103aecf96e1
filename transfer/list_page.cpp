/*
 * Draws a page of the library and remembers its top and next index, from which the pointer's index
 * and the following page are derived. Marks are read while drawing, so a changed mark shows only
 * after a redraw.
 */
#include "transfer/list_page.h"

#include <string>

#include "console/frame.h"

namespace transfer {

using console::Black;
using console::LightBlue;
using console::White;
using console::Yellow;

namespace {
constexpr int RowColumn = 17;
// Latitude, longitude and name of a marked row start here; the two cells
// between the number cell and them are left as they are.
constexpr int MarkedFieldsColumn = 24;
}  // namespace

int circularIndex(int index) {
    constexpr int size = library::WaypointTable::Size;
    // The % operator keeps the sign of a negative index, so size is added before the second %: -6
    // gives -7, then 493, then 494.
    return ((index - 1) % size + size) % size + 1;
}

void ListPage::drawFrom(int index) {
    index = circularIndex(index);
    topIndex_ = index;
    for (int row = FirstRow; row < FirstRow + Rows; ++row) {
        drawRow(row, index);
        index = circularIndex(index + 1);
    }
    // From 498 the rows show 498 to 500, then 1 to 4, and the next page starts at 5.
    nextIndex_ = index;
}

void ListPage::redrawPointerNumber() {
    drawNumberCell(PointerRow, pointerIndex());
    // A marked cell was drawn in Black on White, which must not carry over into later writes.
    con_.setColour(Yellow, LightBlue);
}

void ListPage::drawNumberCell(int row, int index) {
    std::string cell = " ";
    cell.append(waypoints_[index].number.text()).append(" ");
    if (marks_.isMarked(index))
        con_.printAt(row, RowColumn, Black, White, cell);
    else
        con_.printAt(row, RowColumn, Yellow, LightBlue, cell);
}

void ListPage::drawRow(int row, int index) {
    const library::WaypointEntry& entry = waypoints_[index];
    std::string fields;
    fields.append(entry.latitude.text()).append(3, ' ');
    fields.append(entry.longitude.text()).append(3, ' ');
    fields.append(entry.name.text());
    // Only the number cell is highlighted, so a marked row takes two writes.
    if (marks_.isMarked(index)) {
        drawNumberCell(row, index);
        con_.printAt(row, MarkedFieldsColumn, Yellow, LightBlue, fields);
        return;
    }
    std::string line = " ";
    line.append(entry.number.text()).append(3, ' ').append(fields);
    con_.printAt(row, RowColumn, Yellow, LightBlue, line);
}

}  // namespace transfer
