// Arbitrary files loaded as the waypoint library: a load that fails does so
// with the program's own failure, never otherwise; and a file that loads is
// saved as the table it gave, loads back to that same table, and saves the
// same bytes a second time. Any other outcome stops the run.
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"
#include "library_rig.h"

namespace {

using fuzzing::FileName;
using fuzzing::mismatch;
constexpr const char* Target = "library round trip";
// A line of 45 bytes for each waypoint.
constexpr std::size_t SavedSize = library::WaypointTable::Size * 45;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::LibraryRig rig;
    rig.dir.write(FileName, std::string(reinterpret_cast<const char*>(data), size));
    library::WaypointTable loaded;
    try {
        library::loadLibrary(rig.channels, loaded, FileName);
    } catch (const console::Failure&) {
        rig.channels.closeAllChannels();
        return 0;
    }

    // From here on nothing may fail: the file is the program's own.
    library::WaypointTable again;
    std::string first;
    try {
        library::saveLibrary(rig.channels, loaded, FileName);
        first = rig.saved();
        if (first.size() != SavedSize) mismatch(Target, "a save is not 500 lines of 45 bytes");
        library::loadLibrary(rig.channels, again, FileName);
    } catch (const console::Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        mismatch(Target, "the saved file does not load");
    }
    if (!(again == loaded)) mismatch(Target, "the saved file loads as another table");

    try {
        library::saveLibrary(rig.channels, again, FileName);
    } catch (const console::Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        mismatch(Target, "the second save failed");
    }
    if (rig.saved() != first) mismatch(Target, "the second save wrote other bytes");
    return 0;
}
