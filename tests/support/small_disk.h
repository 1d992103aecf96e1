// A directory on a disk of its own, small enough to fill and able to turn
// read-only, for the tests of what a full or write-protected disk does.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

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

}  // namespace testing_support
