#include "shell/after_restore.h"

#include "devices/files/file_names.h"

namespace shell {

namespace {

// Where the missing-library screen cannot say it: a fresh library is made
// under another name, so that it never takes the place of one.
std::string howToMakeALibrary() {
    return std::string("no ") + devices::LibraryFileName + " here: `terno-create` makes one as " +
           devices::CreatedLibraryFileName + "; rename it " + devices::LibraryFileName;
}

}  // namespace

std::vector<std::string> linesAfterRestore(Program& program) {
    std::vector<std::string> lines;
    try {
        lines = program.channels.keepUnsentPrintouts();
    } catch (...) {
        // The channels save what is left as they go.
    }
    if (const auto& stopped = program.channels.recordingFailure())
        lines.push_back("recording to " + stopped->subject() + " stopped: " + stopped->reason());
    if (program.shell.libraryMissing) lines.push_back(howToMakeALibrary());
    return lines;
}

}  // namespace shell
