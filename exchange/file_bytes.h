// Whole files in and out for terno-gpx: a GPX file read at once, an export
// put in place only once it is all on the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace exchange {

// The bytes of a file of at most `limit` bytes; none, and no more read than
// that, when it holds more. Failures are console::Failure of "read NAME"
// with the system's reason.
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         const std::string& shownName, std::size_t limit);

// Writes `bytes` to a temporary beside `path` and renames it over `path`,
// so that a failed write never leaves half a file and an existing one is
// replaced whole. Failures are console::Failure of "open NAME", "write NAME".
void replaceFile(const std::filesystem::path& path, const std::string& bytes,
                 const std::string& shownName);

}  // namespace exchange
