/*
 * Produces a complete waypoint library as text and writes it to a new file. sampleLibraryText goes
 * through the places in order and prints one fixed-width line for each, taking the data from the
 * table of marks or, where that has no entry, a blank waypoint. writeSampleLibrary creates the
 * file, writes the text in one call and removes the file again if that fails.
 */
#include "tools/sim/sample_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "devices/unique_fd.h"
#include "tools/sim/library_reader.h"
#include "tools/sim/sim_error.h"

namespace sim {

namespace {

// Coordinates are kept as the text that goes into the file, "DDMM.mmmN" and "DDDMM.mmmW" in
// degrees and minutes, so they must already have their full width of 9 and 10 characters.
struct Mark {
    int place;
    const char* latitude;
    const char* longitude;
    const char* name;
};

// Waypoints 1 to 13 are the passage from the Needles to the Nab Tower;
// 14 is left blank so that the default route ends there.
constexpr Mark Marks[] = {
    {1, "5038.200N", "00138.900W", "NEEDLES FAIRWAY"},
    {2, "5039.600N", "00136.900W", "BRIDGE BUOY"},
    {3, "5042.200N", "00133.000W", "HURST NARROWS"},
    {4, "5042.600N", "00129.800W", "YARMOUTH ROADS"},
    {5, "5044.500N", "00123.000W", "SALT MEAD"},
    {6, "5046.200N", "00118.900W", "GURNARD"},
    {7, "5046.600N", "00117.800W", "COWES ROADS"},
    {8, "5045.900N", "00115.500W", "NORRIS"},
    {9, "5045.500N", "00113.300W", "PEEL BANK"},
    {10, "5046.200N", "00105.900W", "SPIT SAND FORT"},
    {11, "5045.000N", "00104.300W", "HORSE SAND FORT"},
    {12, "5044.400N", "00105.700W", "NO MANS LAND FORT"},
    {13, "5040.000N", "00057.100W", "NAB TOWER"},
    {15, "5045.200N", "00131.600W", "LYMINGTON"},
    {16, "5046.900N", "00121.700W", "BEAULIEU RIVER"},
    {17, "5050.100N", "00118.600W", "HAMBLE POINT"},
    {18, "5053.600N", "00124.000W", "SOUTHAMPTON DOCKS"},
    {19, "5047.300N", "00106.600W", "PORTSMOUTH HBR ENT"},
    {20, "5041.900N", "00105.000W", "BEMBRIDGE LEDGE"},
    {21, "5045.900N", "00056.400W", "CHICHESTER BAR"},
    {22, "5034.500N", "00117.800W", "ST CATHERINES PT"},
    {23, "5035.500N", "00157.600W", "ANVIL POINT"},
    {24, "5039.000N", "00154.900W", "POOLE FAIRWAY"},
};

}  // namespace

std::string sampleLibraryText() {
    std::string text;
    for (int place = 1; place <= LibraryPlaces; ++place) {
        // Starts as a blank waypoint at zero latitude and longitude, which the search below
        // replaces if the table has this place. Table order does not matter.
        Mark mark{place, "0000.000N", "00000.000W", ""};
        for (const Mark& m : Marks)
            if (m.place == place) mark = m;
        char line[64];
        // The name is padded or cut to exactly 18 characters, which keeps each line at 3 + 1 + 9 +
        // 1 + 10 + 1 + 18 + 2 = 45 bytes. A longer name in the table would lose its end without
        // notice.
        std::snprintf(line, sizeof line, "%03d,%s,%s,%-18.18s\r\n", place, mark.latitude,
                      mark.longitude, mark.name);
        text += line;
    }
    return text;
}

void writeSampleLibrary(const std::string& path) {
    // O_EXCL makes the call fail if the path exists, so a user's own library is never overwritten,
    // and the unlink() below can only concern a file created here.
    devices::UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644));
    if (!file.valid()) throw SimError("cannot create " + path + ": " + std::strerror(errno));
    const std::string text = sampleLibraryText();
    // A short write counts as a failure too, and close() is checked because some file systems
    // report a write error only then.
    if (::write(file.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        file.close() != 0) {
        ::unlink(path.c_str());
        throw SimError("cannot write " + path + ": " + std::strerror(errno));
    }
}

}  // namespace sim
