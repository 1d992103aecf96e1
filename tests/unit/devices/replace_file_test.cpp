// Replacing a file through a channel: the new contents take the old file's
// name and mode only on a successful close; a failed, refused or abandoned
// replacement leaves the old file byte for byte and no temporary behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "device_test_support.h"

namespace {

using device_tests::failureOf;
using devices::Direction;
using testing_support::contents;

using ReplaceFileTest = device_tests::ProtectedDiskTest;

// Drives replacements through Channels: an open with Direction::Replace, some writes, then a close
// that puts the new contents in place, or an ending that must not. The checks compare the file's
// contents and the full list of names in its directory, so a leftover temporary fails a test as
// surely as a changed file. The tests that need a read-only or a full disk skip themselves when
// the fixture cannot provide one.
TEST_F(ReplaceFileTest, TheNewContentsKeepTheOldNameAndMode) {
    struct Case {
        const char* onDisk;  // nullptr: no file yet
        // The only name expected after the close. An existing file keeps its own spelling,
        // whatever case the open used; a new one is created in upper case, so "gpswpt.dat" becomes
        // "GPSWPT.DAT".
        const char* after;
    };
    for (const Case& c : {Case{"GPSWPT.DAT", "GPSWPT.DAT"}, Case{"gpswpt.dat", "gpswpt.dat"},
                          Case{"GpsWpt.Dat", "GpsWpt.Dat"}, Case{nullptr, "GPSWPT.DAT"}}) {
        SCOPED_TRACE(c.after);
        std::filesystem::remove_all(dir / c.after);
        if (c.onDisk) {
            // The new contents are only 5 bytes, "new" with CR LF, so writing over the old file
            // without truncating it would leave a visible tail.
            dir.write(c.onDisk, "old contents, longer than the new\r\n");
            ::chmod((dir / c.onDisk).c_str(), 0640);
        }
        devices::Channels channels(con, map);
        channels.openChannel(1, "gpswpt.dat", Direction::Replace);
        channels.writeLine(1, "new");
        // The channel is still open here, so the line just written must not show under the file's
        // name yet.
        EXPECT_EQ(contents(dir / c.after), c.onDisk ? "old contents, longer than the new\r\n" : "");
        channels.closeChannel(1);
        EXPECT_EQ(testing_support::fileNames(dir.path()), std::vector<std::string>{c.after});
        EXPECT_EQ(contents(dir / c.after), "new\r\n");
        struct stat st {};
        ::stat((dir / c.after).c_str(), &st);
        if (c.onDisk) {
            // A new file under the common umask of 022 would get 0644, so 0640 shows that the mode
            // was carried over.
            EXPECT_EQ(st.st_mode & 0777, 0640u);
        }
        // The lookup ignores letter case, so a file left here could be taken for the next case's.
        std::filesystem::remove(dir / c.after);
    }
}

TEST_F(ReplaceFileTest, AFileBehindASymbolicLinkIsReplacedWhereItLies) {
    const auto elsewhere = dir / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    dir.write("elsewhere/library.dat", "old\r\n");
    std::filesystem::create_symlink(elsewhere / "library.dat", dir / "GPSWPT.DAT");
    devices::Channels channels(con, map);
    channels.openChannel(1, "gpswpt.dat", Direction::Replace);
    channels.writeLine(1, "new");
    channels.closeChannel(1);
    // Renaming the new file onto the link's own name would turn the link into a regular file and
    // leave the library untouched.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "GPSWPT.DAT"));
    EXPECT_EQ(contents(elsewhere / "library.dat"), "new\r\n");
    EXPECT_EQ(testing_support::fileNames(elsewhere), std::vector<std::string>{"library.dat"});
}

TEST_F(ReplaceFileTest, AnAbandonedReplacementLeavesTheOldFile) {
    // An explicit abandon, and the destruction of Channels with the channel still open: neither
    // may count as a successful close.
    const std::function<void(std::optional<devices::Channels>&)> endings[] = {
        [](auto& channels) { channels->abandonChannel(1); },
        [](auto& channels) { channels.reset(); },
    };
    for (const auto& end : endings) {
        dir.write("GPSWPT.DAT", "old\r\n");
        // Held in an optional so that an ending can destroy it in the middle of the test.
        std::optional<devices::Channels> channels(std::in_place, con, map);
        channels->openChannel(1, "gpswpt.dat", Direction::Replace);
        channels->writeLine(1, "new");
        end(channels);
        EXPECT_EQ(testing_support::fileNames(dir.path()), std::vector<std::string>{"GPSWPT.DAT"});
        EXPECT_EQ(contents(dir / "GPSWPT.DAT"), "old\r\n");
    }
}

TEST_F(ReplaceFileTest, AReadOnlyDirectoryRefusesTheReplacement) {
    const auto protectedDir = protectDisk("old\r\n");
    if (protectedDir.empty()) GTEST_SKIP() << readOnly->why();
    devices::Channels channels(con, map);
    // The refusal comes at the open, before anything is written; its wording is left open.
    EXPECT_NE(failureOf([&] { channels.openChannel(1, "gpswpt.dat", Direction::Replace); }), "");
    EXPECT_FALSE(channels.isOpen(1));
    EXPECT_EQ(testing_support::fileNames(protectedDir), std::vector<std::string>{"GPSWPT.DAT"});
    EXPECT_EQ(contents(protectedDir / "GPSWPT.DAT"), "old\r\n");
}

TEST_F(ReplaceFileTest, AFullDiskLeavesTheOldFileWhereverTheWriteFails) {
    const auto small = makeSmallDisk();
    if (small.empty()) GTEST_SKIP() << smallDisk->whyNotSmall();
    // 20 kB stay in the channel's buffer and fail at the close; 90 kB fail
    // in a write, and the close that follows must not put the half in place.
    for (int lines : {450, 2000}) {
        SCOPED_TRACE(lines);
        std::ofstream(small / "GPSWPT.DAT", std::ios::binary) << "old\r\n";
        devices::Channels channels(con, map);
        channels.openChannel(1, "gpswpt.dat", Direction::Replace);
        const std::string failure = failureOf([&] {
            // Each line is 43 characters plus CR LF, 45 bytes: 450 lines make 20,250 bytes and
            // 2000 lines make 90,000.
            for (int i = 0; i < lines; ++i) channels.writeLine(1, std::string(43, 'x'));
            // Inside the same call as the writes, so the failure is caught whichever of them
            // raises it; both must give the same message.
            channels.closeChannel(1);
        });
        EXPECT_EQ(failure, "write GPSWPT.DAT: No space left on device");
        // After a failed write the close above was never reached. This one must neither report the
        // failure again nor install the partial file.
        EXPECT_EQ(failureOf([&] { channels.closeAllChannels(); }), "");
        EXPECT_EQ(testing_support::fileNames(small), std::vector<std::string>{"GPSWPT.DAT"});
        EXPECT_EQ(contents(small / "GPSWPT.DAT"), "old\r\n");
    }
}

TEST_F(ReplaceFileTest, OnlyAFileCanBeReplaced) {
    devices::Channels channels(con, map);
    // Asking to replace a printer is a mistake in the calling code, hence a logic_error.
    EXPECT_THROW(channels.openChannel(1, "LPT1", Direction::Replace), std::logic_error);
    EXPECT_FALSE(channels.isOpen(1));
}

}  // namespace
