/*
 * Gives a new table its starting contents, so each field is filled before a library is loaded.
 */
#include "library/waypoint_table.h"

#include <cstdio>

namespace library {

std::string recordNumber(int index) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", index);
    return number;
}

WaypointTable::WaypointTable() {
    for (int index = 1; index <= Size; ++index) {
        WaypointEntry& entry = (*this)[index];
        // The name needs no assignment: FixedText starts out blank.
        entry.number.assign(recordNumber(index));
        entry.latitude.assign("0000.000N");
        entry.longitude.assign("00000.000W");
    }
}

}  // namespace library
