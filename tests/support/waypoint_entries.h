// A library record as the tests write one: its four fields as text.
#pragma once

#include <string>

#include "library/waypoint_table.h"

namespace testing_support {

inline library::WaypointEntry waypointEntry(const std::string& number, const std::string& latitude,
                                            const std::string& longitude, const std::string& name) {
    library::WaypointEntry entry;
    entry.number.assign(number);
    entry.latitude.assign(latitude);
    entry.longitude.assign(longitude);
    entry.name.assign(name);
    return entry;
}

}  // namespace testing_support
