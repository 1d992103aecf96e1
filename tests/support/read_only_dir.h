// A directory that holds the given files and refuses new ones: a small disk
// of its own, turned read-only once the files are in.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/small_disk.h"

namespace testing_support {

class ReadOnlyDir {
  public:
    // Makes `path` (created if missing, otherwise empty) hold `files` and
    // refuse writes. `why` says what was missing when it could not.
    ReadOnlyDir(const std::filesystem::path& path, const std::map<std::string, std::string>& files)
        : disk_(path, "256k"), why_(disk_.whyNotReadOnly()) {
        if (!why_.empty()) return;
        for (const auto& [name, bytes] : files)
            std::ofstream(path / name, std::ios::binary) << bytes;
        if (!disk_.makeReadOnly()) why_ = "cannot make the directory read-only";
    }

    bool ready() const { return why_.empty(); }
    const std::string& why() const { return why_; }

  private:
    SmallDisk disk_;
    std::string why_;
};

}  // namespace testing_support
