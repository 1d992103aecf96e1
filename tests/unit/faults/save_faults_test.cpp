// The editor's save onto a disk that is full or has turned read-only: the
// user is told, and the old library stays byte for byte with nothing half
// written beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/small_disk.h"
#include "unit/library/library_test_support.h"

namespace {

using library_tests::contents;
using library_tests::recordLine;
using testing_support::SmallDisk;
namespace keys = console::keys;

struct SaveFaults : testing_support::ProgramFixture {
    // The editor on a library of the disk's own; `turn` runs once the editor
    // is up and has an edit to save, then `save` (Esc or F2) fails. `left`
    // is what the disk holds at the end.
    void expectAFailedSave(const std::filesystem::path& where, console::Key save,
                           const std::function<void()>& turn,
                           const std::vector<std::string>& left) {
        const std::string old = recordLine(1, "4917.160N", "12310.640W", "OLD") +
                                library_tests::createdLibrary().substr(45);
        std::ofstream(where / "GPSWPT.DAT", std::ios::binary) << old;
        map.directory = where;
        keys = console::ScriptedKeys();
        keys.press(keys::Down).press(keys::Enter).type("12").then(turn);
        keys.press(save).then([&] {
            EXPECT_EQ(textAt(11, 21, 29), "Write protect error detected.");
            EXPECT_EQ(textAt(12, 21, 45), "Please defeat write protection and try again.");
            EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
        });
        keys.press(keys::Esc).idle();
        EXPECT_FALSE(run());
        EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
        EXPECT_TRUE(contents(where / "GPSWPT.DAT") == old) << "the old library was changed";
        // Nothing half written.
        EXPECT_EQ(testing_support::fileNames(where), left);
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
        // The scratch file went with the editor.
        expectAFailedSave(where, save, [] {}, {library_tests::LibraryLock, "GPSWPT.DAT"});
    }
}

TEST_F(SaveFaults, ADiskTurnedReadOnlyUnderTheEditorRefusesEscsSave) {
    const auto where = dir / "disk";
    SmallDisk disk(where, "256k");
    if (const std::string why = disk.whyNotReadOnly(); !why.empty()) GTEST_SKIP() << why;
    // The scratch file of the editor's start cannot go from a read-only disk.
    expectAFailedSave(where, keys::Esc, [&] { ASSERT_TRUE(disk.makeReadOnly()); },
                      {library_tests::LibraryLock, "GPSWPT.DAT", "GPTST.DAT"});
}

}  // namespace
