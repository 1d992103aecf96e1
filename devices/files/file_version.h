// What a file holds, in a few bytes: enough for a save to tell whether the
// file it is about to replace still holds what its contents were made
// from, or whether another program, or another machine on a shared disk,
// has changed it meanwhile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace devices {

// Its contents decide, not its inode or its time: a library is always of
// the same size, a time may not move within a second on some disks, and a
// file written in place keeps its inode, while the very bytes written again
// lose nothing if written over.
struct FileVersion {
    bool present = false;
    std::uint64_t size = 0;
    // FNV-1a of every byte.
    std::uint64_t hash = 0;

    bool operator==(const FileVersion&) const = default;
};

// What the open `fd` holds from its start; failures are those of
// `operation`.
FileVersion versionOf(int fd, const std::string& operation);
// What the file at `path` holds, not present when there is none. Only a
// regular file is read, and never waited on; failures are those of
// `operation` on `shownName`.
FileVersion versionOfFile(const std::filesystem::path& path, const std::string& operation,
                          const std::string& shownName);

// What a save that must not write over another's change knows of the file
// it replaces; see DiskFile and SafeReplace.
struct SaveGuard {
    // What the file held when its contents were loaded, then what the last
    // save put in it.
    FileVersion known;
    // After a save that found the file changed: the name the new contents
    // went under beside it ("GPSWPT.NEW"), which then holds what `known`
    // says. Empty after a save that replaced the file.
    std::string keptBeside;
};

}  // namespace devices
