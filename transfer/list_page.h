// The seven-row list of the transfer screen: a circular window on the
// library with the pointer on its fourth row.
#pragma once

#include "console/console.h"
#include "library/waypoint_table.h"
#include "transfer/mark_table.h"

namespace transfer {

// `index` brought into 1..500 the way the list wraps: 501 is 1, 0 is 500.
int circularIndex(int index);

class ListPage {
  public:
    static constexpr int Rows = 7;
    static constexpr int FirstRow = 10;
    static constexpr int PointerRow = 13;

    ListPage(console::Console& con, const library::WaypointTable& waypoints, const MarkTable& marks)
        : con_(con), waypoints_(waypoints), marks_(marks) {}

    // Rows 10 to 16 from waypoint `index` on.
    void drawFrom(int index);
    // The number cell of the pointer row, in the colour of its mark.
    void redrawPointerNumber();

    int topIndex() const { return topIndex_; }
    // The index after the last row: where the next page starts.
    int nextIndex() const { return nextIndex_; }
    int pointerIndex() const { return circularIndex(topIndex_ + PointerRow - FirstRow); }

  private:
    void drawRow(int row, int index);
    void drawNumberCell(int row, int index);

    console::Console& con_;
    const library::WaypointTable& waypoints_;
    const MarkTable& marks_;
    int topIndex_ = 1;
    int nextIndex_ = 1;
};

}  // namespace transfer
