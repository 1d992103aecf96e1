// A GPX file into the library, all or nothing: under the editor's lock, the
// library is loaded, the file read (and refused at the first point that
// does not fit) and every point placed before the library is saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/channels.h"

namespace exchange {

struct ImportRequest {
    // The file's bytes and its name as messages give it ("w.gpx").
    std::string gpx;
    std::string gpxName;
    // The library in the channels' directory ("gpswpt.dat").
    std::string libraryName;
    // Start from a blank library instead of the one on disk.
    bool replace = false;
};

// What was done, a line each: the records filled, the names changed, what
// was skipped and why, the library saved. Every failure is a
// console::Failure, and then the library is as it was. Lines and failures
// repeat names and values as the file has them: quotedControls() makes them
// fit to show.
std::vector<std::string> importGpx(devices::Channels& channels, const ImportRequest& request);

}  // namespace exchange
