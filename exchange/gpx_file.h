// The GPX file of an import, read whole before it is parsed, up to a size
// that no library's GPX comes near: 500 waypoints take about 80 KiB in our
// own export, and a planner's routes through them little more. The limit
// keeps the memory of an import bounded (pugixml holds the whole document,
// at up to some eighteen times the file's size), while still taking a file
// that also carries a day or two of track, which the import skips.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace exchange {

inline constexpr std::size_t MaxGpxBytes = 16 * 1024 * 1024;

// Failures are console::Failure of "read NAME": the system's reason, or a
// file larger than MaxGpxBytes, refused before it is read.
std::string readGpxFile(const std::filesystem::path& path, const std::string& shownName);

}  // namespace exchange
