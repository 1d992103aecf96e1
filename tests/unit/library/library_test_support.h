// What the library tests share: record lines and whole library files as
// bytes, a file's contents, the lock files' names, and the small disk of
// tests/support.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "library/waypoint_table.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace library_tests {

// One 45-byte line; the fields are padded to their widths.
inline std::string recordLine(int number, std::string latitude = "0000.000N",
                              std::string longitude = "00000.000W", std::string name = "") {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number);
    latitude.resize(9, ' ');
    longitude.resize(10, ' ');
    name.resize(18, ' ');
    return std::string(digits) + "," + latitude + "," + longitude + "," + name + "\r\n";
}

// The library as terno-create makes it, with `records` lines.
inline std::string createdLibrary(int records = library::WaypointTable::Size) {
    std::string text;
    for (int n = 1; n <= records; ++n) text += recordLine(n);
    return text;
}

using testing_support::contents;

// The empty files beside the libraries whose locks the editors and the
// imports take; they stay when the lock is let go.
inline const std::string LibraryLock = ".gpswpt.dat.lock";
inline const std::string CreatedLibraryLock = ".gpsbak.dat.lock";

inline ino_t inodeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

using testing_support::SmallDisk;

}  // namespace library_tests
