// How far a long job (upload or print) has gone through the library, and
// its pacing: the list advances by one page before every seventh index.
#pragma once

#include "library/waypoint_table.h"

namespace transfer {

class JobProgress {
  public:
    void start() { *this = JobProgress(); }

    int index() const { return index_; }
    bool finished() const { return index_ > library::WaypointTable::Size; }
    void next() { ++index_; }

    // Asked once before each index is handled. True when the page must
    // advance first; the job then lets the key loop run once and comes back
    // to the same index, which is handled without asking again.
    bool pageAdvanceDue() {
        if (resuming_) {
            resuming_ = false;
            return false;
        }
        if (++pacing_ <= 6) return false;
        pacing_ = 0;
        resuming_ = true;
        return true;
    }

  private:
    int index_ = 1;
    int pacing_ = 0;
    bool resuming_ = false;
};

}  // namespace transfer
