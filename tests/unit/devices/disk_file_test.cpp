// File channels in the library directory: names in any letter case, output
// that creates or empties, and a disk that refuses to be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "device_test_support.h"

namespace {

using device_tests::failureOf;
using devices::Direction;
using testing_support::contents;

// The fixture's channels work in the temporary directory that the base class puts in the map. The
// base is constructed first, so con and map exist when this member is made. Tests on another disk
// first let protectDisk or makeSmallDisk change map.directory and then make Channels of their own.
struct DiskFileTest : device_tests::ProtectedDiskTest {
    devices::Channels channels{con, map};

    std::vector<std::string> names() const { return testing_support::fileNames(dir.path()); }
};

TEST_F(DiskFileTest, FindsTheFileInAnyLetterCase) {
    for (const char* onDisk : {"GPSWPT.DAT", "gpswpt.dat", "GpsWpt.Dat"}) {
        SCOPED_TRACE(onDisk);
        dir.write(onDisk, "001,0000.000N,00000.000W,HOME\r\n");
        channels.openChannel(1, "gpswpt.dat", Direction::Input);
        EXPECT_EQ(channels.readField(1), "001");
        channels.closeChannel(1);
        // Each spelling must be alone in the directory, or a file left from an earlier turn could
        // be the one that is read.
        std::filesystem::remove(dir / onDisk);
    }
}

// Both spellings exist side by side here, which takes a file system that tells letter case apart;
// the contents show which one was opened.
TEST_F(DiskFileTest, PrefersTheExactName) {
    dir.write("GPSWPT.DAT", "upper\r\n");
    dir.write("gpswpt.dat", "lower\r\n");
    channels.openChannel(1, "gpswpt.dat", Direction::Input);
    EXPECT_EQ(channels.readField(1), "lower");
}

TEST_F(DiskFileTest, ReadingPastTheEndFails) {
    dir.write("GPSWPT.DAT", "001,HOME\r\n");
    channels.openChannel(2, "gpswpt.dat", Direction::Input);
    EXPECT_EQ(channels.readField(2), "001");
    EXPECT_EQ(channels.readField(2), "HOME");
    // The line end closed the field HOME and leaves no empty field behind it, so the third read is
    // already past the end.
    EXPECT_EQ(failureOf([&] { channels.readField(2); }), "read GPSWPT.DAT: input past end");
}

TEST_F(DiskFileTest, AMissingInputFileFailsTheOpen) {
    EXPECT_EQ(failureOf([&] { channels.openChannel(1, "gpswpt.dat", Direction::Input); }),
              "open GPSWPT.DAT: No such file or directory");
    // A failed open must not leave the channel number taken.
    EXPECT_FALSE(channels.isOpen(1));
}

TEST_F(DiskFileTest, ANewFileGetsTheUpperCaseNameAndCrLfLines) {
    channels.openChannel(1, "terno.dat", Direction::Output);
    channels.writeLine(1, "$GPWPL,4917.160,N,12310.640,W,003");
    // writeText and writeSpaces end no line: a, three blanks and b make one line, and the last
    // writeLine adds its CR LF.
    channels.writeText(1, "a");
    channels.writeSpaces(1, 3);
    channels.writeLine(1, "b");
    channels.closeChannel(1);
    EXPECT_EQ(names(), std::vector<std::string>{"TERNO.DAT"});
    EXPECT_EQ(contents(dir / "TERNO.DAT"), "$GPWPL,4917.160,N,12310.640,W,003\r\na   b\r\n");
}

TEST_F(DiskFileTest, OutputEmptiesTheFileUnderItsOwnName) {
    // The old contents are far longer than the new line, so a file written over without being
    // emptied would still show its tail of x.
    dir.write("TERNO.DAT", std::string(5000, 'x'));
    channels.openChannel(1, "terno.dat", Direction::Output);
    channels.writeLine(1, "new");
    channels.closeChannel(1);
    EXPECT_EQ(names(), std::vector<std::string>{"TERNO.DAT"});
    EXPECT_EQ(contents(dir / "TERNO.DAT"), "new\r\n");
}

TEST_F(DiskFileTest, AWriteProtectedDiskRefusesTheScratchFile) {
    if (protectDisk("001\r\n").empty()) GTEST_SKIP() << readOnly->why();
    devices::Channels onProtected(con, map);
    onProtected.openChannel(1, "gpswpt.dat", Direction::Input);
    EXPECT_EQ(onProtected.readField(1), "001");
    onProtected.closeChannel(1);
    // Any failure will do here; the reason's wording is not pinned.
    EXPECT_NE(failureOf([&] { onProtected.openChannel(1, "gptst.dat", Direction::Output); }), "");
    EXPECT_FALSE(onProtected.isOpen(1));
}

TEST_F(DiskFileTest, AFullDiskFailsTheWriteOrTheClose) {
    const auto small = makeSmallDisk();
    if (small.empty()) GTEST_SKIP() << smallDisk->whyNotSmall();
    // 20 kB stay in the channel's buffer until the close; 90 kB do not.
    for (int lines : {450, 2000}) {
        SCOPED_TRACE(lines);
        devices::Channels onSmall(con, map);
        onSmall.openChannel(1, "gpswpt.dat", Direction::Output);
        // Writes and close share one action because the failure may come from either: each line is
        // 43 characters plus CR LF, 45 bytes, so 450 lines make 20250 bytes and 2000 lines make
        // 90000, both more than the 16 kB disk holds. The message is the same in both cases.
        const std::string failure = failureOf([&] {
            for (int i = 0; i < lines; ++i) onSmall.writeLine(1, std::string(43, 'x'));
            onSmall.closeChannel(1);
        });
        EXPECT_EQ(failure, "write GPSWPT.DAT: No space left on device");
        // A failed write leaves the channel to its user's close.
        EXPECT_EQ(failureOf([&] { onSmall.closeChannel(1); }), "");
        EXPECT_FALSE(onSmall.isOpen(1));
        std::filesystem::remove(small / "gpswpt.dat");
    }
}

TEST_F(DiskFileTest, RemovingTheScratchFileTakesEverySpellingAndMindsNoneMissing) {
    // With no scratch file there, the call must simply return.
    channels.removeScratchFile();
    dir.write("GPTST.DAT", "");
    dir.write("gptst.dat", "");
    dir.write("GPSWPT.DAT", "keep");
    channels.removeScratchFile();
    EXPECT_EQ(names(), std::vector<std::string>{"GPSWPT.DAT"});
}

}  // namespace
