// A library that nobody may write, in a directory that takes new files:
// the editor's save is refused as a write in place would be, and the
// library stays byte for byte with its mode.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "failed_save.h"

namespace {

using library_tests::contents;
namespace keys = console::keys;

mode_t modeOf(const std::filesystem::path& path) {
    // Zeroed first, so a path that stat cannot read yields mode 0, which never equals the expected
    // 0444.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Drops the file type bits: a regular file's 0100444 becomes 0444.
    return st.st_mode & 07777;
}

struct ReadOnlyLibrary : fault_tests::FailedSaveFixture {
    // The mode is set last, because a file already at 0444 refuses an ordinary user's write.
    void protect(const std::string& name) {
        dir.write(name, old);
        ::chmod((dir / name).c_str(), 0444);
    }
};

TEST_F(ReadOnlyLibrary, TernosEditorShowsTheWriteProtectScreen) {
    for (const console::Key save : {keys::Esc, keys::F2}) {
        SCOPED_TRACE(save == keys::Esc ? "Esc" : "F2");
        protect("GPSWPT.DAT");
        expectAFailedSave(dir.path(), save, [] {}, {library_tests::LibraryLock, "GPSWPT.DAT"});
        EXPECT_EQ(modeOf(dir / "GPSWPT.DAT"), 0444u);
        std::filesystem::remove(dir / "GPSWPT.DAT");
    }
}

TEST_F(ReadOnlyLibrary, TernoCreatesEditorNamesTheRefusedSave) {
    protect("GPSBAK.DAT");
    keys.type("12").press(keys::Esc).then([&] {
        EXPECT_EQ(textAt(11, 10, 38), "The attempt to open GPSBAK.DAT failed.");
        EXPECT_EQ(textAt(12, 10, 18), "Permission denied.");
    });
    keys.press(keys::Esc);
    runCreationUtility();
    EXPECT_TRUE(keys.finished());
    EXPECT_TRUE(contents(dir / "GPSBAK.DAT") == old) << "GPSBAK.DAT was changed";
    EXPECT_EQ(modeOf(dir / "GPSBAK.DAT"), 0444u);
    EXPECT_EQ(testing_support::fileNames(dir.path()),
              (std::vector<std::string>{library_tests::CreatedLibraryLock, "GPSBAK.DAT"}));
}

}  // namespace
