// Putting new contents in a file's place without ever losing the old ones:
// written beside it and renamed over it, keeping its owner, group and mode,
// or, where the saver cannot give it those, written into it in place while
// a copy of the old contents waits beside it.
#pragma once

#include <filesystem>
#include <string>

#include "console/flow/failure.h"
#include "devices/files/file_version.h"
#include "devices/unique_fd.h"

namespace devices {

// What a library, scratch or capture file that is a FIFO or a device gets:
// "GPSWPT.DAT is not a regular file".
console::Failure notRegularFile(const std::string& operation, const std::string& shownName);

class SafeReplace {
  public:
    // Makes the temporary for `file` ("gpswpt.dat", the name the temporary
    // is named after) in `directory`; `existing` is the file found there,
    // empty when there is none, and then the new file gets the upper-case
    // name. Refuses a file that may not be written and removes what killed
    // saves of the same file left. Failures are those of opening
    // `shownName` ("open GPSWPT.DAT"); `written` gets the descriptor that
    // the new contents go to.
    SafeReplace(const std::filesystem::path& directory, const std::string& file,
                const std::filesystem::path& existing, const std::string& shownName,
                UniqueFd& written);
    // An uncommitted replacement is removed; the old file stays.
    ~SafeReplace();
    SafeReplace(const SafeReplace&) = delete;
    SafeReplace& operator=(const SafeReplace&) = delete;

    // Syncs what `written` holds and puts it in the file's place, closing
    // it; failures are those of "write NAME" and "close NAME" for `name`.
    // On a failure the old file is as it was. With a `guard`, the file is
    // replaced only while it holds what the guard knows, or nothing; when
    // it holds anything else, it stays as it is and the new contents go
    // beside it under the first free name of besideName() (in no spelling
    // in the directory), which the guard then names. Either way the guard
    // then knows the new contents.
    void commit(UniqueFd& written, const std::string& name, SaveGuard* guard = nullptr);
    // Closes `written` and removes the temporary.
    void discard(UniqueFd& written);

  private:
    void writeInPlace(int written, const std::string& name);
    void keepBeside(UniqueFd& written, const std::string& name, SaveGuard& guard);
    std::filesystem::path sibling(const std::string& suffix);

    std::string file_;
    // The file the new contents go to: a link's target, not the link.
    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    bool replacesOldFile_ = false;
    // The old file's owner or group could not be given to the temporary.
    bool inPlace_ = false;
};

}  // namespace devices
