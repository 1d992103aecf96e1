/*
 * Reads the file whole through readFileBytes and turns its empty result into a failure that names
 * the limit and a way to get under it.
 */
#include "exchange/gpx_file.h"

#include "console/flow/failure.h"
#include "exchange/file_bytes.h"

namespace exchange {

std::string readGpxFile(const std::filesystem::path& path, const std::string& shownName) {
    if (auto bytes = readFileBytes(path, shownName, MaxGpxBytes)) return std::move(*bytes);
    // The shift by 20 turns bytes into MiB: 16 * 1024 * 1024 gives 16.
    throw console::Failure("read " + shownName,
                           "it is larger than " + std::to_string(MaxGpxBytes >> 20) +
                               " MiB, the most terno-gpx reads: a library's 500 waypoints and "
                               "their routes take far less (gpsbabel -x nuketypes,tracks drops "
                               "the tracks of a file)");
}

}  // namespace exchange
