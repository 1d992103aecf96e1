// A headless program whose files live in a directory of their own, for the
// fuzz targets that load, save, export and import waypoint libraries.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "console/console.h"
#include "console/terminal/headless.h"
#include "devices/channels.h"
#include "support/device_map_in.h"
#include "support/temp_dir.h"

namespace fuzzing {

// The library as the targets write it: an existing file keeps its own
// spelling when saved, so every load and save meets this same file.
constexpr const char* FileName = "gpswpt.dat";

struct LibraryRig {
    LibraryRig() : channels(con, testing_support::deviceMapIn(dir.path())) {}

    std::string saved() const {
        std::ifstream in(dir / FileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testing_support::TempDir dir;
    console::HeadlessDisplay display;
    // Nothing here reads a key: one that tried would end the run.
    console::ScriptedKeys keys;
    console::Console con{display, keys};
    devices::Channels channels;
};

// Stops the run with what went wrong, for libFuzzer to keep the input.
[[noreturn]] inline void mismatch(const char* target, const char* what) {
    std::fprintf(stderr, "%s: %s\n", target, what);
    __builtin_trap();
}

}  // namespace fuzzing
