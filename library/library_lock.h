// The hold an editor, or an import, keeps on the library while it has it
// open, so that a second one, of this program or of another, is turned away.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "devices/channels.h"
#include "devices/unique_fd.h"

namespace library {

// Readers take no lock. A save that renames a new file into the library's
// place moves the lock onto it when followSave() is called.
class LibraryLock {
  public:
    // Throws LibraryInUse when another holds it. A library that cannot be
    // opened is not locked: its load fails with its own reason.
    LibraryLock(const devices::Channels& channels, std::string_view fileName);

    void followSave();

  private:
    devices::UniqueFd openLibrary() const;

    std::filesystem::path directory_;
    std::string fileName_;
    devices::UniqueFd held_;
};

}  // namespace library
