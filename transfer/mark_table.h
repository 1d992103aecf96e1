// Which waypoints the user marked for a job: one flag per library index,
// kept for the whole run.
#pragma once

#include <array>

#include "library/waypoint_table.h"

namespace transfer {

class MarkTable {
  public:
    // `index` runs from 1 to 500; any other throws std::out_of_range.
    bool isMarked(int index) const { return marks_.at(index - 1); }
    void flip(int index) { marks_.at(index - 1) = !marks_.at(index - 1); }
    void setAll(bool marked) { marks_.fill(marked); }
    int count() const;
    // The lowest marked index, or 0 when none is marked.
    int firstMarked() const;

  private:
    std::array<bool, library::WaypointTable::Size> marks_{};
};

}  // namespace transfer
