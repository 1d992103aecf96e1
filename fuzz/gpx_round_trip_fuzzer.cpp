// Arbitrary files loaded as the waypoint library and, when they load,
// exported as GPX and imported with --replace into a library of their own:
// that library must hold the same table and save the same bytes. Any other
// outcome stops the run.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "console/console.h"
#include "console/terminal/headless.h"
#include "devices/channels.h"
#include "exchange/gpx_export.h"
#include "exchange/gpx_import.h"
#include "library/library_file.h"
#include "library/waypoint_table.h"
#include "support/device_map_in.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* FileName = "gpswpt.dat";

struct Rig {
    Rig() : channels(con, testing_support::deviceMapIn(dir.path())) {}

    std::string saved() const {
        std::ifstream in(dir / FileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testing_support::TempDir dir;
    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con{display, keys};
    devices::Channels channels;
};

[[noreturn]] void mismatch(const char* what) {
    std::fprintf(stderr, "GPX round trip: %s\n", what);
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig original;
    static Rig imported;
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
        mismatch("the export does not import");
    }
    if (!(again == loaded)) mismatch("the export imports as another table");
    if (imported.saved() != original.saved()) mismatch("the import saved other bytes");
    return 0;
}
