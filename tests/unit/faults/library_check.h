// Whether a library file is still 500 waypoint lines as the editor writes
// them (the numbers in order, every coordinate a place on the earth, names
// without the characters the file format cannot keep), and whether the
// program's own load takes it whole.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/terminal/headless.h"
#include "devices/channels.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"
#include "support/device_map_in.h"

namespace fault_tests {

namespace library_check {

// The kinds of character a coordinate position takes, position by position:
// a digit up to the one given, the point, the hemisphere letter. The ranges
// of the degrees and the minutes are tested as numbers (coordinateFault).
constexpr std::string_view Latitude = "9999.999H";
constexpr std::string_view Longitude = "99999.999H";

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

// What is wrong with a coordinate as a line holds it; "" when it is a place:
// DDMM.MMMH at most 8959.999 with N or S, DDDMM.MMMH at most 17959.999 with
// E or W, minutes under 60. A blank record, as terno-create writes it, holds
// 0000.000N and 00000.000W, which are places too.
inline std::string coordinateFault(std::string_view field, bool latitude) {
    const std::string_view kinds = latitude ? Latitude : Longitude;
    const std::string what =
        std::string(latitude ? "latitude " : "longitude ") + std::string(field) + " ";
    if (field.size() != kinds.size() || !fitsField(field, kinds, latitude))
        return what + (latitude ? "is not DDMM.MMM with N or S" : "is not DDDMM.MMM with E or W");
    // Digits of equal length compare as their numbers do.
    const std::size_t degrees = latitude ? 2 : 3;
    if (field.substr(0, degrees) > (latitude ? "89" : "179"))
        return what + (latitude ? "is beyond 89 degrees" : "is beyond 179 degrees");
    if (field.substr(degrees, 2) > "59") return what + "has 60 minutes or more";
    return "";
}

}  // namespace library_check

// A file's bytes; "" when there is none.
inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What is wrong with the first bad line; "" when the file is whole.
inline std::string libraryFault(std::string_view bytes) {
    constexpr int Lines = library::WaypointTable::Size;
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
        for (const std::string& fault :
             {library_check::coordinateFault(line.substr(4, 9), true),
              library_check::coordinateFault(line.substr(14, 10), false)})
            if (!fault.empty()) return where + fault;
        for (const char c : line.substr(25, 18)) {
            const auto code = static_cast<unsigned char>(c);
            // Del leaves a zero byte at the end of the name.
            if (c == ',' || c == '"' || (code < 32 && code != 0)) return where + "a bad name";
        }
    }
    return "";
}

// Looks at a library file each time a save has put a new one in its place
// (or rewritten it) and keeps what was wrong with the first bad one.
class SaveWatch {
  public:
    explicit SaveWatch(std::filesystem::path path) : path_(std::move(path)) { seen_ = stamp(); }

    // Cheap while nothing has changed: one stat. `session` and `key` say
    // when, in the fault.
    void look(int session, int key) {
        const Stamp now = stamp();
        if (now == seen_) return;
        seen_ = now;
        ++saves_;
        if (!fault_.empty()) return;
        const std::string problem = libraryFault(fileBytes(path_));
        if (!problem.empty())
            fault_ = "session " + std::to_string(session) + ", before key " +
                     std::to_string(key + 1) + ": " + problem;
    }

    // "" while every save looked at was whole.
    const std::string& fault() const { return fault_; }
    int saves() const { return saves_; }

  private:
    struct Stamp {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        long seconds = 0;
        long nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

    Stamp stamp() const {
        struct stat st {};
        if (::stat(path_.c_str(), &st) != 0) return {};
        return {true, st.st_ino, st.st_size, static_cast<long>(st.st_mtim.tv_sec),
                static_cast<long>(st.st_mtim.tv_nsec)};
    }

    std::filesystem::path path_;
    Stamp seen_;
    int saves_ = 0;
    std::string fault_;
};

// What the program's own load of GPSWPT.DAT in `directory` says; "" when
// it takes all 500 waypoints.
inline std::string loadFault(const std::filesystem::path& directory) {
    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con(display, keys);
    devices::Channels channels(con, testing_support::deviceMapIn(directory));
    library::WaypointTable table;
    try {
        library::loadLibrary(channels, table, "gpswpt.dat");
    } catch (const console::Failure& failure) {
        return failure.what();
    }
    return "";
}

}  // namespace fault_tests
