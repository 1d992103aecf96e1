// The program's files and how they are found by name: GPSWPT.DAT and
// gpswpt.dat are the same file, and a new one gets the upper-case name the
// screens show, so that what they say can be typed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace devices {

// The four files of the current directory, as the screens name them.
inline constexpr const char* LibraryFileName = "GPSWPT.DAT";
// terno-create's library.
inline constexpr const char* CreatedLibraryFileName = "GPSBAK.DAT";
// Made to prove the disk writable, removed when its screen is left.
inline constexpr const char* ScratchFileName = "GPTST.DAT";
// An upload captured to a file instead of the serial port.
inline constexpr const char* CaptureFileName = "TERNO.DAT";

// The directory's entries whose names equal `name` without regard to case,
// the all-lower-case spelling first, whatever the case of `name`, so that
// every user of a file settles on the same one; the rest in name order.
// `error` is set when the directory cannot be read.
std::vector<std::filesystem::path> filesNamed(const std::filesystem::path& directory,
                                              const std::string& name, std::error_code& error);

// A file's name as the screens and messages show it, which is also the name
// a new file gets when the directory holds it in no spelling: "gpswpt.dat"
// is "GPSWPT.DAT".
std::string shownFileName(std::string_view name);

// The same in lower case, the spelling the open strings give: one name for
// every spelling of a file, for what is named after it.
std::string foldedFileName(std::string_view name);

// Where a file reached through a symbolic link really lies, which is where
// its replacement is written; any other path, or a link that leads nowhere,
// as it is.
std::filesystem::path whereFileLies(const std::filesystem::path& path);

// The names that a file's new contents may take beside it when they must not
// take its place: "GPSWPT.DAT" gives "GPSWPT.NEW" for `attempt` 0, then
// "GPSWPT.N01" to "GPSWPT.N99"; eight-three names the screens can show and
// the user can type.
inline constexpr int BesideNameCount = 100;
std::string besideName(std::string_view name, int attempt);

}  // namespace devices
