// Loading and saving the library file: what each kind of file reads back
// as, the exact bytes a save writes, and saves that fail without harming
// the file on the disk.
#include "library/library_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library_test_support.h"
#include "support/headless_fixture.h"

namespace {

using library::WaypointTable;
using library_tests::contents;
using library_tests::createdLibrary;
using library_tests::recordLine;

// Puts hand-made files through loadLibrary and saveLibrary and compares the table's fields and the
// bytes on the disk. A load goes from the directory in `map` through a Channels object into
// `table`, and a save takes the same way back. The tests that loop build new Channels for each
// case, while `table` is shared, so a load has to replace what the case before left in it. The
// failure tests check that the file on the disk outlives a load or save that throws.
struct LibraryFileTest : testing_support::ConsoleFixture {
    WaypointTable table;
};

// The created library with some lines in place of its first ones.
std::string libraryStartingWith(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line;
    // Numbering goes on after the given lines: five of them are followed by 006 to 500. The given
    // lines are taken as they are, whatever their length or number.
    for (int n = static_cast<int>(lines.size()) + 1; n <= WaypointTable::Size; ++n)
        text += recordLine(n);
    return text;
}

// Drops every CR, which in a created library occurs only in line ends, so a record shrinks from 45
// bytes to 44.
std::string withLineFeedsOnly(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

TEST_F(LibraryFileTest, ALoadedFileSavesAsTheTableReadIt) {
    const std::string created = createdLibrary();
    // Built by length, because a zero byte in a plain literal would end the string there.
    const std::string zero(1, '\0');
    struct Case {
        const char* what;
        const char* onDisk;
        std::string bytes;
        std::string saved;
    };
    // In the names case leading blanks go, 20 letters are cut to 18, and zero bytes vanish, so
    // that A, zero, B becomes AB. A 501st line is not kept by the save.
    const Case cases[] = {
        {"a created file", "gpswpt.dat", created, created},
        {"bare line feeds", "gpswpt.dat", withLineFeedsOnly(created), created},
        {"upper case on disk", "GPSWPT.DAT", created, created},
        {"501 lines", "gpswpt.dat", created + recordLine(501, "1111.111N", "11111.111E", "X"),
         created},
        {"names", "gpswpt.dat",
         libraryStartingWith({recordLine(1, "4917.160N", "12310.640W", "ABC"),
                              recordLine(2, "0000.000N", "00000.000W", "  TWO BLANKS"),
                              recordLine(3, "0000.000N", "00000.000W", "ABCDEFGHIJKLMNOPQ" + zero),
                              "004,0000.000N,00000.000W,ABCDEFGHIJKLMNOPQRST\r\n",
                              recordLine(5, "0000.000N", "00000.000W", "A" + zero + "B")}),
         libraryStartingWith({recordLine(1, "4917.160N", "12310.640W", "ABC"),
                              recordLine(2, "0000.000N", "00000.000W", "TWO BLANKS"),
                              recordLine(3, "0000.000N", "00000.000W", "ABCDEFGHIJKLMNOPQ"),
                              recordLine(4, "0000.000N", "00000.000W", "ABCDEFGHIJKLMNOPQR"),
                              recordLine(5, "0000.000N", "00000.000W", "AB")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(c.onDisk, c.bytes);
        devices::Channels channels(con, map);
        library::loadLibrary(channels, table, "gpswpt.dat");
        EXPECT_EQ(table[1].number.text(), "001");
        EXPECT_EQ(table[500].number.text(), "500");
        library::saveLibrary(channels, table, "gpswpt.dat");
        EXPECT_FALSE(channels.isOpen(1));
        // One file under the name it had: the save leaves no second copy and no twin in the other
        // case.
        EXPECT_EQ(testing_support::fileNames(dir.path()), std::vector<std::string>{c.onDisk});
        // 500 records of 45 bytes.
        EXPECT_EQ(contents(dir / c.onDisk).size(), 22500u);
        EXPECT_EQ(contents(dir / c.onDisk), c.saved);
        // Otherwise a later case would find two files whose names differ only in case.
        std::filesystem::remove(dir / c.onDisk);
    }
}

TEST_F(LibraryFileTest, TheFieldsReadBackPaddedToTheirWidths) {
    // Number 007 stands in the first line, so the number must come from the file and not from the
    // position.
    dir.write("GPSWPT.DAT", libraryStartingWith({"007,4917.16N,12310.6W,  HOME\r\n"}));
    devices::Channels channels(con, map);
    library::loadLibrary(channels, table, "gpswpt.dat");
    EXPECT_EQ(table[1].number.text(), "007");
    EXPECT_EQ(table[1].latitude.text(), "4917.16N ");
    EXPECT_EQ(table[1].longitude.text(), "12310.6W  ");
    EXPECT_EQ(table[1].name.text(), "HOME              ");
    EXPECT_EQ(table[2], WaypointTable{}[2]);
}

TEST_F(LibraryFileTest, AShortFileFailsTheLoadAndStaysAsItIs) {
    const std::string created = createdLibrary();
    struct Case {
        std::string bytes;
        int records;
    };
    // A last line with two of its four fields does not count as a record, so that file still holds
    // 499.
    const Case cases[] = {
        {createdLibrary(499), 499},
        {createdLibrary(499) + "500,0000.000N\r\n", 499},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        dir.write("GPSWPT.DAT", c.bytes);
        devices::Channels channels(con, map);
        try {
            library::loadLibrary(channels, table, "gpswpt.dat");
            ADD_FAILURE() << "the load succeeded";
        } catch (const library::ShortLibrary& failure) {
            EXPECT_EQ(failure.records(), c.records);
            EXPECT_EQ(failure.summary(), "GPSWPT.DAT holds only " + std::to_string(c.records) +
                                             " of its 500 waypoints.");
        }
        // Closes whatever the failed load left open before the file is compared.
        channels.closeAllChannels();
        EXPECT_EQ(contents(dir / "GPSWPT.DAT"), c.bytes);
    }
}

// Loads a library from the disk, makes the disk refuse the save that follows
// (read-only or too full for a second copy) and expects the old file back.
void expectTheOldFileAfterAFailedSave(LibraryFileTest& test, library_tests::SmallDisk& disk,
                                      const std::filesystem::path& where, bool readOnly) {
    const std::string old = libraryStartingWith({recordLine(1, "4917.160N", "12310.640W", "OLD")});
    // The temporary stream closes at the end of this statement, so the bytes are on the disk
    // before the load.
    std::ofstream(where / "GPSWPT.DAT", std::ios::binary) << old;
    test.map.directory = where;
    devices::Channels channels(test.con, test.map);
    library::loadLibrary(channels, test.table, "gpswpt.dat");
    // Only now, as the file had to be written first.
    if (readOnly) {
        ASSERT_TRUE(disk.makeReadOnly());
    }
    // A changed name, so that a save that got through would show in the comparison below.
    test.table[1].name.assign("NEW");
    EXPECT_THROW(library::saveLibrary(channels, test.table, "gpswpt.dat"), console::Failure);
    EXPECT_FALSE(channels.isOpen(1));
    // No partly written second copy may stay behind either.
    EXPECT_EQ(testing_support::fileNames(where), std::vector<std::string>{"GPSWPT.DAT"});
    EXPECT_EQ(contents(where / "GPSWPT.DAT"), old);
}

TEST_F(LibraryFileTest, ASaveIntoADirectoryTurnedReadOnlyLeavesTheOldFile) {
    library_tests::SmallDisk disk(dir / "disk", "256k");
    // A reason that is not empty means this machine cannot provide such a disk, so the test is
    // skipped, not failed.
    if (!disk.whyNotReadOnly().empty()) GTEST_SKIP() << disk.whyNotReadOnly();
    expectTheOldFileAfterAFailedSave(*this, disk, dir / "disk", true);
}

TEST_F(LibraryFileTest, ASaveOntoAFullDiskLeavesTheOldFile) {
    // Room for the old file, not for a second copy beside it.
    library_tests::SmallDisk disk(dir / "disk", "32k");
    // 32k is 32768 bytes: one library of 22500 fits, but two need 45000.
    if (!disk.whyNotSmall().empty()) GTEST_SKIP() << disk.whyNotSmall();
    expectTheOldFileAfterAFailedSave(*this, disk, dir / "disk", false);
}

}  // namespace
