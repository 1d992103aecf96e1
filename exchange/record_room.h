// The records a file's points take, counted point by point as they are
// read: a point of TERNO's export claims its own record, every other point
// needs a free one (not in use and not claimed). Counted so, a file with
// more points than fit is refused at the first point that does not, however
// many follow.
#pragma once

#include <array>
#include <string>

#include "exchange/gpx_point.h"
#include "library/waypoint_table.h"

namespace exchange {

class RecordRoom {
  public:
    // Failures name `operation` ("import w.gpx").
    RecordRoom(const library::WaypointTable& table, std::string operation);

    // The record `point` claims, or 0 when it needs a free record. Throws
    // console::Failure when the points taken so far need more free records
    // than are left.
    int take(const GpxPoint& point);

    // Neither in use nor claimed by a point taken.
    bool isFree(int index) const { return !inUse_[index] && !claimed_[index]; }

  private:
    static constexpr int Size = library::WaypointTable::Size;

    std::string operation_;
    std::array<bool, Size + 1> inUse_{};
    std::array<bool, Size + 1> claimed_{};
    int free_ = 0;
    int needing_ = 0;
};

}  // namespace exchange
