// The library file: 500 lines of four comma fields at their full widths,
// CR LF ended, 45 bytes each. Loaded whole into a WaypointTable and written
// back whole; every failure is a console::Failure for the caller's recovery.
#pragma once

#include <string>
#include <string_view>

#include "console/flow/failure.h"
#include "devices/channels.h"
#include "devices/files/file_version.h"
#include "library/waypoint_table.h"

namespace library {

// A field as the reader gave it, made into text that a save writes and the
// next load reads back the same: the file has no quoting. A comma, a line
// end (and in the name a double quote, which the editor refuses like the
// comma) becomes a blank; a zero byte is dropped, as the reader drops it
// outside quotes; blanks and tabs in front are dropped, as the reader drops
// them, and so is a double quote in front of the other fields, which would
// start a quoted field. A field that reads back as it is stays as it is.
std::string asSaved(std::string_view field, bool isName);

// A library file that ends before its 500th record. The load fails and the
// file is left as it is.
class ShortLibrary : public console::Failure {
  public:
    // `fileName` as messages name it ("GPSWPT.DAT").
    ShortLibrary(std::string fileName, int records);

    int records() const { return records_; }
    // "GPSWPT.DAT holds only 499 of its 500 waypoints."
    std::string summary() const;

  private:
    std::string fileName_;
    int records_;
};

// A library that another editor, of this program or another, has open. The
// second editor goes back and leaves the file as it is.
class LibraryInUse : public console::Failure {
  public:
    // `fileName` as messages name it ("GPSWPT.DAT").
    explicit LibraryInUse(std::string fileName);

    // "GPSWPT.DAT is being edited elsewhere."
    std::string summary() const;

  private:
    std::string fileName_;
};

// Reads records 1 to 500 of `fileName` ("gpswpt.dat") on channel #1, then
// closes every channel. What follows the 500th record is never read. Every
// field is taken as a save will write it back and the next load read it:
// a comma, a line end and, in the name, a double quote become blanks, a
// zero byte is dropped, and so are blanks, tabs and double quotes in front.
// A file that loads therefore saves as the table it gave.
void loadLibrary(devices::Channels& channels, WaypointTable& table, std::string_view fileName);

// Writes all 500 entries over `fileName` on channel #1, then closes every
// channel. The file is replaced only once the whole table is on the disk.
void saveLibrary(devices::Channels& channels, const WaypointTable& table,
                 std::string_view fileName);

// What `fileName` holds now, for the guard of an editor's saves: taken
// before the load, so that any change from then on counts.
devices::FileVersion libraryVersion(const devices::Channels& channels, std::string_view fileName);

// As saveLibrary, for an editor: a library changed by another program
// since `guard` last knew it is left as it is, and the table goes beside
// it under the name that guard.keptBeside then gives ("GPSWPT.NEW").
void saveLibrary(devices::Channels& channels, const WaypointTable& table, std::string_view fileName,
                 devices::SaveGuard& guard);

}  // namespace library
