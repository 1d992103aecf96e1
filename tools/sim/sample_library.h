// A sample waypoint library for trying terno without a library of one's own:
// a passage through the Solent, harbours and headlands round it, and the
// rest of the 500 waypoints blank as terno-create makes them.
#pragma once

#include <string>

namespace sim {

// The whole file: LibraryPlaces lines of 45 bytes.
std::string sampleLibraryText();

// Writes it to `path`, which must not exist yet. Throws SimError.
void writeSampleLibrary(const std::string& path);

}  // namespace sim
