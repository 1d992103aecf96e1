// Whether a library file is still 500 waypoint lines as the editor writes
// them (the numbers in order, every coordinate character of its kind, names
// without the characters the file format cannot keep), and whether the
// program's own load takes it whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/headless.h"
#include "devices/channels.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"

namespace fault_tests {

namespace library_check {

// The kinds of character a coordinate position takes, position by position.
constexpr std::string_view Latitude = "8959.999H";
constexpr std::string_view Longitude = "19959.999H";

inline bool fits(char kind, char c, bool latitude) {
    switch (kind) {
        case '.':
            return c == '.';
        case 'H':
            return latitude ? (c == 'N' || c == 'S') : (c == 'E' || c == 'W');
        default:
            return c >= '0' && c <= kind;
    }
}

inline bool fitsField(std::string_view field, std::string_view kinds, bool latitude) {
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (!fits(kinds[i], field[i], latitude)) return false;
    return true;
}

}  // namespace library_check

// What is wrong with the first bad line; "" when the file is whole.
inline std::string libraryFault(std::string_view bytes) {
    constexpr int Lines = 500;
    constexpr std::size_t Line = 45;
    if (bytes.size() != Lines * Line)
        return "the file has " + std::to_string(bytes.size()) + " bytes";
    for (int n = 1; n <= Lines; ++n) {
        const std::string_view line = bytes.substr((n - 1) * Line, Line);
        char number[8];
        std::snprintf(number, sizeof number, "%03d", n);
        const std::string where = "line " + std::to_string(n) + ": ";
        if (line.substr(0, 3) != number || line[3] != ',' || line[13] != ',' || line[24] != ',' ||
            line.substr(43) != "\r\n")
            return where + "not a waypoint line";
        if (!library_check::fitsField(line.substr(4, 9), library_check::Latitude, true))
            return where + "a bad latitude";
        if (!library_check::fitsField(line.substr(14, 10), library_check::Longitude, false))
            return where + "a bad longitude";
        for (const char c : line.substr(25, 18)) {
            const auto code = static_cast<unsigned char>(c);
            // Del leaves a zero byte at the end of the name.
            if (c == ',' || c == '"' || (code < 32 && code != 0)) return where + "a bad name";
        }
    }
    return "";
}

// What the program's own load of GPSWPT.DAT in `directory` says; "" when
// it takes all 500 waypoints.
inline std::string loadFault(const std::filesystem::path& directory) {
    devices::DeviceMap map;
    map.directory = directory;
    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con(display, keys);
    devices::Channels channels(con, map);
    library::WaypointTable table;
    try {
        library::loadLibrary(channels, table, "gpswpt.dat");
    } catch (const console::Failure& failure) {
        return failure.what();
    }
    return "";
}

}  // namespace fault_tests
