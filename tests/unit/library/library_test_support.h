// What the library tests share: record lines and whole library files as
// bytes, a file's contents, and a small disk of a test's own that can be
// filled or turned read-only while a test runs.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
inline std::string createdLibrary(int records = 500) {
    std::string text;
    for (int n = 1; n <= records; ++n) text += recordLine(n);
    return text;
}

inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline ino_t inodeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

// A directory that refuses writes on demand. As root, permission bits stop
// nothing, so it is a tmpfs of `size` remounted read-only; otherwise the
// directory's write bit is taken away. A full disk needs the tmpfs.
class SmallDisk {
  public:
    SmallDisk(const std::filesystem::path& path, const char* size) : path_(path) {
        std::filesystem::create_directory(path);
        if (::geteuid() != 0) return;
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
        else
            ::chmod(path_.c_str(), 0755);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why the disk cannot be turned read-only or filled here; "" when it can.
    std::string whyNotReadOnly() const {
        return ::geteuid() == 0 && !mounted_ ? "cannot mount a tmpfs as root here" : "";
    }
    std::string whyNotSmall() const {
        return mounted_ ? "" : "a small disk needs root and a tmpfs mount";
    }

    // True when the directory now refuses writes.
    bool makeReadOnly() {
        if (mounted_)
            return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        return ::chmod(path_.c_str(), 0555) == 0;
    }

  private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

}  // namespace library_tests
