#include "shell/after_restore.h"

#include "devices/files/file_names.h"

namespace shell {

namespace {

// terno-create makes its library under another name, so that it never takes
// the place of one: the user renames it.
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
