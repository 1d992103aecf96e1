// The error screens name what failed on this machine: the device or file
// behind COM1, LPT1 or GPSWPT.DAT and the system's reason, inside the
// frame; a library that ends early says how to mend it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/read_only_dir.h"
#include "unit/library/library_test_support.h"

namespace {

using console::Place;
using library_tests::createdLibrary;
namespace keys = console::keys;

// The frame's right bar; a message keeps one blank before it.
constexpr int BarColumn = 72;

// Reads error messages cell by cell from the drawn screen, and keeps the lock that makes a port
// look taken until the test ends.
struct ErrorScreens : testing_support::ProgramFixture {
    // The text from (row, column) up to the bar, without its trailing blanks.
    std::string message(int row, int column) const {
        // The bar's own column is left out: from column 21 this reads 72 - 21 = 51 cells, columns
        // 21 to 71.
        std::string text = textAt(row, column, BarColumn - column);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased. The checks for an empty row rely on this.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    // The row names a path (whole, or its end after "...") and ends with
    // `ending`, all inside the frame.
    void expectNamed(int row, int column, const std::string& ending) const {
        const std::string text = message(row, column);
        EXPECT_TRUE(text.ends_with(ending)) << "row " << row << ": " << text;
        EXPECT_TRUE(text.starts_with("/") || text.starts_with("..."))
            << "row " << row << ": " << text;
        // One less than message() reads, so the blank before the bar is checked too: from column
        // 21 at most 50 of the 51 cells may be used.
        EXPECT_LE(text.size(), static_cast<std::size_t>(BarColumn - 1 - column))
            << "row " << row << ": " << text;
        // A message that ran too far would have overwritten the bar.
        EXPECT_EQ(textAt(row, BarColumn, 1), "\xDB");
    }

    // A serial port that another program holds, by the lock this one takes.
    std::string portInUse() {
        // A flock lock belongs to the open file it was taken through. The program's own open of
        // the same path is a different one, so it meets this lock even though both are in one
        // process.
        heldByOther = ::open(receiver.slavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_EQ(::flock(heldByOther, LOCK_EX | LOCK_NB), 0);
        return receiver.slavePath();
    }
    // Closing the descriptor gives up the lock. It must stay open until here, since the lock has
    // to outlast each run of the test.
    ~ErrorScreens() override {
        if (heldByOther >= 0) ::close(heldByOther);
    }

    // Enter on the port screen at `place`: the port's open.
    void enterOn(Place place) {
        keys = console::ScriptedKeys();
        // Enter takes the highlighted first choice, so the caller has to set map.com1 or map.lpt1.
        // In front of :: only namespaces and types are looked up, so keys::Enter is the alias
        // although keys is also the fixture's script.
        keys.press(keys::Enter);
        run(place);
    }

    testing_support::PseudoTerminal receiver;
    // Stays -1 unless portInUse() is called, and then the destructor has nothing to close.
    int heldByOther = -1;
};

// A device a port leads to, and how its error screen ends the reason.
struct OpenCase {
    const char* name;
    std::string device;
    // The end of the row only, because the start depends on the temporary directory and may be cut
    // to "...".
    std::string ending;
};

TEST_F(ErrorScreens, TheSerialScreenNamesTheDeviceAndWhyItDidNotOpen) {
    const std::string held = portInUse();
    // The second ending holds the whole path. Its reason takes 33 of the 50 characters, which
    // leaves 17 for the device's name.
    const OpenCase cases[] = {
        {"missing", (dir / "ttyS1").string(), "/ttyS1: No such file or directory."},
        {"in use", held, held + ": port in use by another program."},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        map.com1 = c.device;
        enterOn(Place::MonitorPortScreen);
        EXPECT_EQ(textAt(11, 21, 32), "The attempt to open COM1 failed.");
        expectNamed(15, 21, c.ending);
        // Neither reason brings advice with it, so the row below stays blank. Only a refused
        // permission adds a line there.
        EXPECT_EQ(message(16, 21), "");
    }
}

TEST_F(ErrorScreens, ThePrinterScreenNamesTheDeviceOrFileAndWhyItDidNotOpen) {
    std::filesystem::create_directory(dir / "spool");
    // It is the parent directory that is missing. An open that may create the file would succeed
    // if only the file were absent.
    const OpenCase cases[] = {
        {"missing directory", (dir / "missing-directory" / "printer").string(),
         "/printer: No such file or directory."},
        {"a directory", (dir / "spool").string(), "/spool: Is a directory."},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        map.lpt1 = c.device;
        enterOn(Place::PrinterPortScreen);
        EXPECT_EQ(textAt(11, 21, 32), "The attempt to open LPT1 failed.");
        EXPECT_EQ(textAt(14, 21, 13), "out of paper.");
        expectNamed(16, 21, c.ending);
    }
}

TEST_F(ErrorScreens, TheMissingLibraryScreenNamesWhereItLookedKeepingThePathsEnd) {
    // From column 18 a message has 72 - 1 - 18 = 53 characters, so a name of 60 forces the path to
    // be cut wherever the temporary directory lies.
    const std::string longName(60, 'n');
    struct Case {
        const char* name;
        std::filesystem::path directory;
        std::string ending;
    };
    const Case cases[] = {
        {"no file", dir.path(), "/GPSWPT.DAT: No such file or directory."},
        {"no directory", dir / longName / "nav", "/nav/GPSWPT.DAT: No such file or directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map.directory = c.directory;
        keys = console::ScriptedKeys();
        keys.press(keys::Down).press(keys::Enter);
        run();
        EXPECT_EQ(textAt(11, 19, 45), "-  Could not open waypoint file GPSWPT.DAT  -");
        EXPECT_EQ(textAt(12, 18, 48), "All program files must be in the same directory.");
        expectNamed(14, 18, c.ending);
    }
    // Reads the screen the last case left, so the long path has to stay last in the list.
    EXPECT_TRUE(message(14, 18).starts_with("...")) << message(14, 18);
}

TEST_F(ErrorScreens, TheWriteProtectionScreenNamesTheFileAndTheReason) {
    {
        // The library is there and readable, so the run gets past the missing-library screen and
        // fails on writing GPTST.DAT beside it.
        testing_support::ReadOnlyDir readOnly(dir / "disk", {{"GPSWPT.DAT", createdLibrary()}});
        // Skipping returns from the whole test, so the editor half below is not run either.
        if (!readOnly.ready()) GTEST_SKIP() << readOnly.why();
        map.directory = dir / "disk";
        keys.press(keys::Down).press(keys::Enter);
        run();
        EXPECT_EQ(textAt(11, 21, 29), "Write protect error detected.");
        // Root meets the read-only disk, anyone else the directory's mode.
        expectNamed(14, 21,
                    ::geteuid() == 0 ? "/GPTST.DAT: Read-only file system."
                                     : "/GPTST.DAT: Permission denied.");
    }
    // A library nobody may write, saved from the editor.
    map.directory = dir.path();
    // This directory can be written, unlike the one above, so the menu item opens and the refusal
    // comes only when the library itself is saved.
    dir.write("GPSWPT.DAT", createdLibrary());
    ::chmod((dir / "GPSWPT.DAT").c_str(), 0444);
    keys = console::ScriptedKeys();
    keys.press(keys::Down).press(keys::Enter).type("12").press(keys::F2);
    run();
    EXPECT_EQ(textAt(11, 21, 29), "Write protect error detected.");
    EXPECT_EQ(textAt(12, 21, 45), "Please defeat write protection and try again.");
    expectNamed(14, 21, "/GPSWPT.DAT: Permission denied.");
}

// Mode 000 does not stop root, so the opens would not fail with the reason expected here.
TEST_F(ErrorScreens, WhatTheUserMayNotOpenIsNamedAndAPortSaysHowToGetAccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens files of mode 000";
    // Plain files can stand for the devices, because the open is refused before it matters what
    // kind of file it is.
    for (const char* name : {"ttyS0", "lp0", "GPSWPT.DAT"}) {
        dir.write(name, "");
        ::chmod((dir / name).c_str(), 0);
    }
    map.com1 = (dir / "ttyS0").string();
    map.lpt1 = (dir / "lp0").string();
    struct Case {
        const char* name;
        Place start;
        std::vector<console::Key> keys;
        int row;
        int column;
        std::string ending;
    };
    const Case cases[] = {
        {"serial", Place::MonitorPortScreen, {keys::Enter}, 15, 21, "/ttyS0: Permission denied."},
        {"printer", Place::PrinterPortScreen, {keys::Enter}, 16, 21, "/lp0: Permission denied."},
        {"library",
         Place::MainMenu,
         {keys::Down, keys::Enter},
         14,
         18,
         "/GPSWPT.DAT: Permission denied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys = console::ScriptedKeys();
        for (auto key : c.keys) keys.press(key);
        run(c.start);
        // The row differs by screen because the advice above it does: the printer's runs one row
        // longer than the serial port's.
        expectNamed(c.row, c.column, c.ending);
        // Only a port says what to ask for: a mode 000 device opens to no group.
        EXPECT_EQ(message(c.row + 1, c.column), c.start == Place::MonitorPortScreen
                                                    ? "Ask for read and write access to this port."
                                                    : "");
    }
}

TEST_F(ErrorScreens, AShortLibrarySaysHowToMendIt) {
    dir.write("GPSWPT.DAT", createdLibrary(3));
    keys.press(keys::Down).press(keys::Enter);
    run();
    EXPECT_EQ(textAt(11, 21, 45), "GPSWPT.DAT holds only 3 of its 500 waypoints.");
    EXPECT_EQ(textAt(12, 21, 27), "The file was left as it is.");
    // Compared through message(), which also shows that nothing else follows on the row before the
    // bar.
    EXPECT_EQ(message(14, 21), "Make a full library with terno-create and copy");
    EXPECT_EQ(message(15, 21), "the waypoints into it.");
}

TEST_F(ErrorScreens, TernoCreatesShortLibrarySaysHowToMendIt) {
    dir.write("GPSBAK.DAT", createdLibrary(3));
    // The screen is checked from inside the script, while it is still up and before Esc leaves it.
    keys.then([&] {
        EXPECT_EQ(textAt(11, 10, 45), "GPSBAK.DAT holds only 3 of its 500 waypoints.");
        EXPECT_EQ(textAt(12, 10, 27), "The file was left as it is.");
        // The sentence has 58 characters and the 12 blanks fill it to 70, so columns 68 to 79 must
        // be empty.
        EXPECT_EQ(textAt(13, 10, 70), "Rename or move it, start terno-create again for a full one" +
                                          std::string(12, ' '));
        EXPECT_EQ(textAt(14, 10, 33), "and copy the waypoints into that.");
        EXPECT_EQ(textAt(15, 25, 25), "\xC4\xC4\xC4\xC4   Esc to Exit   \xC4\xC4\xC4\xC4");
    });
    keys.press(keys::Esc);
    runCreationUtility();
    // Without this, a run that ended early would skip the checks in the callback and still pass.
    EXPECT_TRUE(keys.finished());
}

}  // namespace
