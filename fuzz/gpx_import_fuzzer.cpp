// Arbitrary files imported as GPX into a blank library: an import that fails
// does so with the program's own failure and leaves no library behind; one
// that succeeds saves a library that loads, and whose export imports back
// to the same table. Any other outcome stops the run.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "exchange/gpx_export.h"
#include "exchange/gpx_import.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"
#include "library_rig.h"

namespace {

using fuzzing::FileName;
using fuzzing::mismatch;
constexpr const char* Target = "GPX import";

exchange::ImportRequest blankImport(std::string gpx) {
    exchange::ImportRequest request;
    request.gpx = std::move(gpx);
    request.gpxName = "in.gpx";
    request.libraryName = FileName;
    request.replace = true;
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::LibraryRig rig;
    std::filesystem::remove(rig.dir / "GPSWPT.DAT");
    try {
        exchange::importGpx(rig.channels,
                            blankImport(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const console::Failure&) {
        rig.channels.closeAllChannels();
        if (rig.dir.holds("GPSWPT.DAT")) mismatch(Target, "a failed import left a library");
        return 0;
    }

    library::WaypointTable first;
    library::WaypointTable again;
    try {
        library::loadLibrary(rig.channels, first, FileName);
        exchange::importGpx(rig.channels, blankImport(exchange::gpxOfLibrary(first)));
        library::loadLibrary(rig.channels, again, FileName);
    } catch (const console::Failure& failure) {
        std::fprintf(stderr, "%s: %s\n", failure.operation().c_str(), failure.reason().c_str());
        mismatch(Target, "the imported library does not load, export and import again");
    }
    if (!(again == first)) mismatch(Target, "the export of the import imports as another table");
    return 0;
}
