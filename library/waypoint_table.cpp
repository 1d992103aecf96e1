#include "library/waypoint_table.h"

#include <cstdio>

namespace library {

WaypointTable::WaypointTable() {
    for (int index = 1; index <= Size; ++index) {
        char number[4];
        std::snprintf(number, sizeof number, "%03d", index);
        WaypointEntry& entry = (*this)[index];
        entry.number.assign(number);
        entry.latitude.assign("0000.000N");
        entry.longitude.assign("00000.000W");
    }
}

}  // namespace library
