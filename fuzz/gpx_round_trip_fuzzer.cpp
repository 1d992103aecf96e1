// Arbitrary files loaded as the waypoint library and, when they load,
// exported as GPX and imported with --replace into a library of their own:
// that library must hold the same table and save the same bytes. Any other
// outcome stops the run.
#include <cstdint>
#include <cstdio>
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
constexpr const char* Target = "GPX round trip";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::LibraryRig original;
    static fuzzing::LibraryRig imported;
    original.dir.write(FileName, std::string(reinterpret_cast<const char*>(data), size));
    library::WaypointTable loaded;
    try {
        library::loadLibrary(original.channels, loaded, FileName);
        // What a load gives is what the library's own save writes.
        library::saveLibrary(original.channels, loaded, FileName);
    } catch (const console::Failure&) {
        original.channels.closeAllChannels();
        return 0;
    }

    library::WaypointTable again;
    // An import with --replace never reads the library it replaces.
    imported.dir.write(FileName, "");
    try {
        exchange::ImportRequest request;
        request.gpx = exchange::gpxOfLibrary(loaded);
        request.gpxName = "w.gpx";
        request.libraryName = FileName;
        request.replace = true;
        exchange::importGpx(imported.channels, request);
        library::loadLibrary(imported.channels, again, FileName);
    } catch (const console::Failure& failure) {
        std::fprintf(stderr, "%s: %s\n", failure.operation().c_str(), failure.reason().c_str());
        mismatch(Target, "the export does not import");
    }
    if (!(again == loaded)) mismatch(Target, "the export imports as another table");
    if (imported.saved() != original.saved()) mismatch(Target, "the import saved other bytes");
    return 0;
}
