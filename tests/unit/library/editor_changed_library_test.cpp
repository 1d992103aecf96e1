// A library that a program ignoring the lock changed while the editor had
// it: the editor's save leaves that version as it is, puts its own beside
// it under a free name that its screen shows, and goes on saving there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"

namespace {

using library_tests::contents;
using library_tests::createdLibrary;
using library_tests::recordLine;
namespace keys = console::keys;

// Other and Edited each replace only record 1, the first 45 bytes of the library, and keep the
// created library behind it, so the two versions differ in that one record.
const std::string Other =
    recordLine(1, "4917.160N", "12310.640W", "OTHER") + createdLibrary().substr(45);
// What the editor holds after "12" at the start.
const std::string Edited = recordLine(1, "1200.000N") + createdLibrary().substr(45);

// The function stat hides the type of the same name, so the type needs the word struct before it.
struct stat statOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

struct EditorChangedLibrary : library_tests::EditorFixture {
    // The notice's lines, row 11 to 15 from `column`.
    std::vector<std::string> notice(int column = 21) const {
        std::vector<std::string> lines;
        for (int row = 11; row <= 15; ++row) {
            std::string text = textAt(row, column, 50);
            // On a row of blanks find_last_not_of returns npos, and npos + 1 is 0, so the whole
            // text is erased and the line becomes "".
            text.erase(text.find_last_not_of(' ') + 1);
            lines.push_back(text);
        }
        return lines;
    }
};

// The ways another program may have changed the library: the content
// decides, whatever becomes of its inode and its time.
const std::vector<std::pair<const char*, std::function<void(testing_support::TempDir&)>>> Changes =
    {
        {"written in place", [](auto& d) { d.write("GPSWPT.DAT", Other); }},
        {"replaced by a rename",
         [](auto& d) {
             d.write("other.tmp", Other);
             // The rename puts a different file under the library's name, where the case above
             // changes the content of the same file.
             std::filesystem::rename(d / "other.tmp", d / "GPSWPT.DAT");
         }},
        {"written in place with its old time kept",
         [](auto& d) {
             // The times are read before the write, which would move them on.
             const struct stat before = statOf(d / "GPSWPT.DAT");
             d.write("GPSWPT.DAT", Other);
             // utimensat takes the access time first and the modification time second.
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, (d / "GPSWPT.DAT").c_str(), times, 0);
         }},
};

// Three ways of changing the library times two save keys make six rounds on one fixture, so each
// round has to set up its files and its script again.
TEST_F(EditorChangedLibrary, TheOtherVersionStaysAndTheEditorsGoesBeside) {
    for (const auto& [how, change] : Changes) {
        for (const console::Key save : {keys::F2, keys::Esc}) {
            SCOPED_TRACE(std::string(how) + (save == keys::F2 ? ", F2" : ", Esc"));
            dir.write("GPSWPT.DAT", createdLibrary());
            // A GPSWPT.NEW left by the round before would count as a taken name, and the notice
            // would then show another one.
            std::filesystem::remove(dir / "GPSWPT.NEW");
            // The change runs inside edit(), after the editor has loaded the library and taken
            // "12" but before it reads the save key.
            script().type("12").then([&, change = change] { change(dir); });
            keys.press(save).then([&] {
                EXPECT_EQ(notice(), (std::vector<std::string>{
                                        "GPSWPT.DAT was changed by another program",
                                        "since the editor loaded it; it is left as it is.",
                                        "",
                                        "The edited waypoints are saved as GPSWPT.NEW,",
                                        "and the editor's later saves go there too.",
                                    }));
                EXPECT_EQ(textAt(5, 18, save == keys::F2 ? 22 : 16),
                          save == keys::F2 ? "Esc to Previous Screen" : "Esc to Main Menu");
            });
            keys.press(keys::Esc);
            // After F2 the first Esc only goes from the notice back to the editor, and a second
            // one leaves it. After a save by Esc the one Esc above ends the run.
            if (save == keys::F2) keys.press(keys::Esc);
            EXPECT_TRUE(edit());
            // The comparison stands inside EXPECT_TRUE so that a failure prints the message and
            // not two whole libraries.
            EXPECT_TRUE(contents(dir / "GPSWPT.DAT") == Other) << "the other version was lost";
            EXPECT_TRUE(contents(dir / "GPSWPT.NEW") == Edited) << "the editor's was lost";
            EXPECT_FALSE(dir.holds("GPTST.DAT"));
        }
    }
}

// The lower-case gpswpt.new blocks GPSWPT.NEW, so names are compared without regard to case.
// GPSWPT.N01 is taken as well, which leaves GPSWPT.N02.
TEST_F(EditorChangedLibrary, ATakenNameIsNeverWrittenOver) {
    dir.write("gpswpt.new", "kept");
    dir.write("GPSWPT.N01", "kept too");
    keys.type("12").then([&] { dir.write("GPSWPT.DAT", Other); });
    // Index 3 of the notice is row 14, the line that names the new file.
    keys.press(keys::F2).then(
        [&] { EXPECT_EQ(notice()[3], "The edited waypoints are saved as GPSWPT.N02,"); });
    keys.press(keys::Esc).press(keys::Esc);
    EXPECT_TRUE(edit());
    EXPECT_EQ(contents(dir / "gpswpt.new"), "kept");
    EXPECT_EQ(contents(dir / "GPSWPT.N01"), "kept too");
    EXPECT_TRUE(contents(dir / "GPSWPT.N02") == Edited);
    EXPECT_TRUE(contents(dir / "GPSWPT.DAT") == Other);
}

TEST_F(EditorChangedLibrary, LaterSavesGoOnBesideIt) {
    keys.type("12").then([&] { dir.write("GPSWPT.DAT", Other); });
    keys.press(keys::F2).press(keys::Esc);
    // The cursor still stands behind "12", so "3" and then "4" complete the latitude to 1234.000N
    // over three saves.
    keys.type("3").press(keys::F2).then([&] {
        // While a notice is up, row 12 holds its second line, so the waypoint number there shows
        // that the editor is on the screen.
        EXPECT_EQ(textAt(12, 18, 3), "001") << "the editor is back, without a second notice";
    });
    keys.type("4").press(keys::Esc);
    EXPECT_TRUE(edit());
    EXPECT_TRUE(contents(dir / "GPSWPT.NEW") ==
                recordLine(1, "1234.000N") + createdLibrary().substr(45));
    EXPECT_TRUE(contents(dir / "GPSWPT.DAT") == Other);
    // GPSWPT.NEW exists by the second save but is the editor's own file, so it is written again
    // and no further name is taken.
    EXPECT_FALSE(dir.holds("GPSWPT.N01"));
}

// Another program that wrote the very bytes the editor loaded changed
// nothing that a save could lose.
TEST_F(EditorChangedLibrary, TheSameBytesWrittenAgainAreNoChange) {
    keys.type("12").then([&] {
        dir.write("again.tmp", createdLibrary());
        std::filesystem::rename(dir / "again.tmp", dir / "GPSWPT.DAT");
    });
    // One Esc saves and leaves here, as no notice comes between.
    keys.press(keys::Esc);
    EXPECT_TRUE(edit());
    EXPECT_TRUE(contents(dir / "GPSWPT.DAT") == Edited);
    EXPECT_FALSE(dir.holds("GPSWPT.NEW"));
}

TEST_F(EditorChangedLibrary, TernoCreatesEditorKeepsGpsbakAlike) {
    // The fixture creates only GPSWPT.DAT, so the file this editor style works on is written here.
    dir.write("GPSBAK.DAT", createdLibrary());
    keys.type("12").then([&] { dir.write("GPSBAK.DAT", Other); });
    keys.press(keys::F2).then([&] {
        EXPECT_EQ(notice(10)[0], "GPSBAK.DAT was changed by another program");
        EXPECT_EQ(notice(10)[3], "The edited waypoints are saved as GPSBAK.NEW,");
        const std::string dash(4, '\xC4');
        // The row is 40 characters wide: 4 blanks, 4 dashes, 28 for the text with its blanks, and
        // 4 dashes.
        EXPECT_EQ(textAt(17, 10, 40), "    " + dash + "   Esc to Previous Screen   " + dash);
    });
    keys.press(keys::Esc).press(keys::Esc);
    // The style passed here makes the editor load and save GPSBAK.DAT; the other tests run with
    // the default one.
    EXPECT_TRUE(edit(library::CreationEditor));
    EXPECT_TRUE(contents(dir / "GPSBAK.DAT") == Other);
    EXPECT_TRUE(contents(dir / "GPSBAK.NEW") == Edited);
}

}  // namespace
