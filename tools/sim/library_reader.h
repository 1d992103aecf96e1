// Reads a waypoint library file (GPSWPT.DAT) with terno's own field rule,
// so that ids and names come out exactly as terno reads them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/coordinates.h"

namespace sim {

// The waypoints of terno's library file. The sim reads and writes the file
// on its own, apart from terno's library code, so it keeps the number too.
inline constexpr int LibraryPlaces = 500;

struct LibraryRecord {
    std::string id;                    // the `number` field, "007"
    std::string name;                  // trailing blanks removed
    std::optional<Position> position;  // none when the coordinates are not valid
};

// A waypoint the vessel can sail to.
struct Waypoint {
    std::string id;
    std::string name;
    Position position;
};

// `path` itself, or the file of its directory whose name matches in any
// letter case. Throws SimError when there is none.
std::filesystem::path findLibrary(const std::filesystem::path& path);

// Records in file order, at most LibraryPlaces. Throws SimError when the file cannot
// be read or holds no record.
std::vector<LibraryRecord> readLibrary(const std::filesystem::path& path);

}  // namespace sim
