// A directory that refuses new files. Permission bits stop anybody but root;
// as root a small tmpfs is mounted and remounted read-only, where allowed.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace testing_support {

class ReadOnlyDir {
  public:
    // Makes `path` (an empty directory) hold `files` and refuse writes.
    // `why` says what was missing when it could not.
    ReadOnlyDir(const std::filesystem::path& path, const std::map<std::string, std::string>& files)
        : path_(path) {
        if (::geteuid() == 0) {
            if (::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=256k") != 0) {
                why_ = "cannot mount a tmpfs as root here";
                return;
            }
            mounted_ = true;
        }
        for (const auto& [name, bytes] : files)
            std::ofstream(path / name, std::ios::binary) << bytes;
        if (mounted_) {
            if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                why_ = "cannot remount the tmpfs read-only";
        } else {
            ::chmod(path.c_str(), 0555);
        }
    }
    ~ReadOnlyDir() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
        else
            ::chmod(path_.c_str(), 0755);
    }
    ReadOnlyDir(const ReadOnlyDir&) = delete;
    ReadOnlyDir& operator=(const ReadOnlyDir&) = delete;

    bool ready() const { return why_.empty(); }
    const std::string& why() const { return why_; }

  private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace testing_support
