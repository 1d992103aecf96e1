// Arbitrary files loaded as the waypoint library: a load that fails does so
// with the program's own failure, never otherwise.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "devices/channels.h"
#include "library/library_file.h"
#include "support/temp_dir.h"

namespace {

struct Rig {
    Rig() : channels(con, deviceMap(dir)) {}

    static devices::DeviceMap deviceMap(const testing_support::TempDir& dir) {
        devices::DeviceMap map;
        map.directory = dir.path();
        return map;
    }

    testing_support::TempDir dir;
    console::HeadlessDisplay display;
    // A load never reads a key: one that tried would end the run.
    console::ScriptedKeys keys;
    console::Console con{display, keys};
    devices::Channels channels;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    rig.dir.write("gpswpt.dat", std::string(reinterpret_cast<const char*>(data), size));
    library::WaypointTable table;
    try {
        library::loadLibrary(rig.channels, table, "gpswpt.dat");
    } catch (const console::Failure&) {
        rig.channels.closeAllChannels();
    }
    return 0;
}
