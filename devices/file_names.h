// Files of the library directory found by name in any letter case:
// GPSWPT.DAT and gpswpt.dat are the same file.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace devices {

// The directory's entries whose names equal `name` without regard to case,
// an exact match first, the rest in name order. `error` is set when the
// directory cannot be read.
std::vector<std::filesystem::path> filesNamed(const std::filesystem::path& directory,
                                              const std::string& name, std::error_code& error);

}  // namespace devices
