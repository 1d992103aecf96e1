// The editor's save onto a disk that is full or has turned read-only: the
// user is told, and the old library stays byte for byte with nothing half
// written beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "failed_save.h"
#include "support/small_disk.h"

namespace {

using testing_support::SmallDisk;
namespace keys = console::keys;

struct SaveFaults : fault_tests::FailedSaveFixture {
    void writeOld(const std::filesystem::path& where) const {
        std::ofstream(where / "GPSWPT.DAT", std::ios::binary) << old;
    }
};

TEST_F(SaveFaults, ADiskTooFullForASecondCopy) {
    for (const console::Key save : {keys::Esc, keys::F2}) {
        SCOPED_TRACE(save == keys::Esc ? "Esc" : "F2");
        const auto where = dir / (save == keys::Esc ? "esc" : "f2");
        // Room for the library and the scratch file, not for a new library
        // beside them.
        SmallDisk disk(where, "32k");
        if (const std::string why = disk.whyNotSmall(); !why.empty()) GTEST_SKIP() << why;
        writeOld(where);
        // The scratch file went with the editor.
        expectAFailedSave(where, save, [] {}, {library_tests::LibraryLock, "GPSWPT.DAT"});
    }
}

TEST_F(SaveFaults, ADiskTurnedReadOnlyUnderTheEditorRefusesEscsSave) {
    const auto where = dir / "disk";
    SmallDisk disk(where, "256k");
    if (const std::string why = disk.whyNotReadOnly(); !why.empty()) GTEST_SKIP() << why;
    writeOld(where);
    // The scratch file of the editor's start cannot go from a read-only disk.
    expectAFailedSave(where, keys::Esc, [&] { ASSERT_TRUE(disk.makeReadOnly()); },
                      {library_tests::LibraryLock, "GPSWPT.DAT", "GPTST.DAT"});
}

}  // namespace
