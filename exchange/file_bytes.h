// Whole files in and out for terno-gpx: a GPX file read at once, an export
// put in place only once it is all on the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "devices/files/safe_replace.h"
#include "devices/unique_fd.h"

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

// The same replacement, its temporary made at once and its contents put
// in later: what gathers them for long (a receive) knows from the start
// that the file can be written. One never put leaves the file as it was.
class FileReplacement {
  public:
    FileReplacement(const std::filesystem::path& path, const std::string& shownName);
    // Writes `bytes` and puts them in the file's place; once only.
    void put(const std::string& bytes);

  private:
    std::string shownName_;
    devices::UniqueFd written_;
    devices::SafeReplace replacement_;
};

}  // namespace exchange
