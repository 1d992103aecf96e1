// The hold an editor, or an import, keeps on the library while it has it
// open, so that a second one, of this program or of another, is turned away.
#pragma once

#include <string_view>

#include "devices/channels.h"
#include "devices/unique_fd.h"

namespace library {

// An flock on ".gpswpt.dat.lock", an empty file of its own beside the
// library, never on the library itself. Every save puts a new file in the
// library's place by a rename, so a lock on the library stays with the file
// replaced: the next comer finds the new one free, and an editor that tried
// to move its lock onto each new file after its save could be beaten to it
// and hold nothing. Locking the save's temporary before the rename would
// close that gap only for programs that look again, after locking, whether
// the file they locked is still the library; flock(1) in a user's script
// does not. The lock file is never replaced or removed, so whoever locks it
// has it for as long as they keep it open; and on an NFS disk, where an
// exclusive flock needs a descriptor open for writing, a file can be opened
// so where a directory cannot. A lock dies with its process: a crashed
// editor leaves the empty file, which holds nobody back. GPSBAK.DAT has its
// own, ".gpsbak.dat.lock". The lock stands beside the file a save writes,
// which for a library reached through a symbolic link is where the link
// leads. A program that ignores the lock is met by the editor's save, which
// never writes over a library changed since it was loaded.
class LibraryLock {
  public:
    // Throws LibraryInUse when another holds it. Where no lock file can be
    // made or opened, or the disk takes no flock, nothing is held: the
    // save's own check is then all there is.
    LibraryLock(const devices::Channels& channels, std::string_view fileName);

  private:
    devices::UniqueFd held_;
};

}  // namespace library
