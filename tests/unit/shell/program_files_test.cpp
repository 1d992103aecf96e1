// The program's files on disk: a new one gets the name the screens show, an
// existing one keeps its own, and the scratch file GPTST.DAT goes with the
// screen that made it, whichever way that screen is left.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "console/flow/interrupt.h"
#include "support/program_fixture.h"
#include "unit/library/library_test_support.h"
#include "unit/transfer/transfer_test_support.h"

namespace {

using library_tests::createdLibrary;
using library_tests::CreatedLibraryLock;
using library_tests::LibraryLock;
using testing_support::fileNames;
namespace keys = console::keys;

// Runs tables of cases, each of which fills a temporary directory, scripts the keys, starts one of
// the two programs and compares the names left on disk with a list. Control goes from a test's
// table through runCase, which calls the case's own function to queue keys before the program
// starts. Scripts that stop inside a screen show its scratch file in place, while scripts that
// leave the screen show it gone. The cases share one directory and one program slot, so runCase
// clears both before each case.
enum class Program { Terno, TernoCreate };

struct Case {
    const char* what;
    Program program;
    // Files there before the start, with their contents.
    std::vector<std::pair<std::string, std::string>> before;
    // The keys typed, with what the test does to the directory meanwhile.
    std::function<void(console::ScriptedKeys&, testing_support::TempDir&)> way;
    // What the directory holds once the keys have run out or the program has ended.
    std::vector<std::string> after;
};

struct ProgramFiles : testing_support::ProgramFixture {
    void runCase(const Case& c) {
        SCOPED_TRACE(c.what);
        // The last case's program goes first, and its scratch file with it.
        program.reset();
        // A case may leave a directory behind, as the failed capture does with TERNO.DAT, so plain
        // file removal would not be enough.
        for (const auto& name : fileNames(dir.path())) std::filesystem::remove_all(dir / name);
        for (const auto& [name, bytes] : c.before) dir.write(name, bytes);
        // A fresh script drops keys the last case never used, which would otherwise be typed into
        // this one.
        keys = console::ScriptedKeys();
        c.way(keys, dir);
        if (c.program == Program::Terno) {
            run();
        } else {
            // Running out of keys is a normal end for a case that wants to look at an open screen.
            // Only ScriptEnded stops here; an interrupt passes on to the caller and skips the
            // check below.
            try {
                runCreationUtility();
            } catch (const console::ScriptEnded&) {
            }
        }
        // The comparison covers letter case and order, so a case must list its names in the order
        // fileNames returns them.
        EXPECT_EQ(fileNames(dir.path()), c.after);
    }
};

// From the main menu.
void intoEditor(console::ScriptedKeys& k) {
    k.press(keys::Down).press(keys::Enter);
}
void intoTransfer(console::ScriptedKeys& k) {
    k.press(keys::Up).press(keys::Enter);
}

// Esc on the first screen; into a screen and out of it again with Esc.
void escAtOnce(console::ScriptedKeys& k, testing_support::TempDir&) {
    // terno-create has no menu to pass, so the files present decide which screen this one key
    // leaves: first screen, editor or short-library screen.
    k.press(keys::Esc);
}
// With a short library the same keys leave the short-library screen instead of the editor.
void escInEditor(console::ScriptedKeys& k, testing_support::TempDir&) {
    intoEditor(k);
    k.press(keys::Esc);
}
void escInTransfer(console::ScriptedKeys& k, testing_support::TempDir&) {
    intoTransfer(k);
    k.press(keys::Esc);
}
void capture(console::ScriptedKeys& k) {
    intoTransfer(k);
    // No Esc follows the idle stretch, so the transfer screen is still open at the end and
    // GPTST.DAT is expected beside the capture.
    k.press(keys::Space).press(keys::AltF).idle(transfer_tests::WholeJob);
}

// Letter case tells a kept name from a new one: with gptst.dat there before, the list holds
// gptst.dat and no second GPTST.DAT. Contents are not compared.
TEST_F(ProgramFiles, NewFilesGetTheNamesTheScreensShowAndOldOnesKeepTheirOwn) {
    const std::string library = createdLibrary();
    const Case cases[] = {
        {"the scratch file of the editor",
         Program::Terno,
         {{"GPSWPT.DAT", library}},
         [](auto& k, auto&) { intoEditor(k); },
         {LibraryLock, "GPSWPT.DAT", "GPTST.DAT"}},
        {"an old scratch file",
         Program::Terno,
         {{"GPSWPT.DAT", library}, {"gptst.dat", "old"}},
         [](auto& k, auto&) { intoEditor(k); },
         {LibraryLock, "GPSWPT.DAT", "gptst.dat"}},
        {"a library gone from under the editor",
         Program::Terno,
         {{"gpswpt.dat", library}},
         [](auto& k, auto& d) {
             intoEditor(k);
             // The file must go after the editor has opened it and before Esc saves. The save then
             // has no old name to keep, so gpswpt.dat comes back as GPSWPT.DAT.
             k.type("12").then([&d] { std::filesystem::remove(d / "gpswpt.dat"); });
             k.press(keys::Esc);
         },
         {LibraryLock, "GPSWPT.DAT"}},
        {"a library saved by the editor",
         Program::Terno,
         {{"gpswpt.dat", library}},
         [](auto& k, auto&) {
             intoEditor(k);
             // The same edit and exit as in the case above, but with the file still there, so the
             // lower-case name stays.
             k.type("12").press(keys::Esc);
         },
         {LibraryLock, "gpswpt.dat"}},
        {"a capture",
         Program::Terno,
         {{"GPSWPT.DAT", library}},
         [](auto& k, auto&) { capture(k); },
         {"GPSWPT.DAT", "GPTST.DAT", "TERNO.DAT"}},
        {"a capture over an old one",
         Program::Terno,
         {{"GPSWPT.DAT", library}, {"terno.dat", "old\r\n"}},
         [](auto& k, auto&) { capture(k); },
         {"GPSWPT.DAT", "GPTST.DAT", "terno.dat"}},
        {"terno-create's library",
         Program::TernoCreate,
         {},
         [](auto& k, auto&) { k.press(keys::Enter); },
         {CreatedLibraryLock, "GPSBAK.DAT", "GPTST.DAT"}},
        {"terno-create's library saved",
         Program::TernoCreate,
         {{"gpsbak.dat", library}},
         [](auto& k, auto&) { k.type("12").press(keys::Esc); },
         {CreatedLibraryLock, "gpsbak.dat"}},
    };
    for (const Case& c : cases) runCase(c);
}

// No list here holds GPTST.DAT, since every script leaves its screen or is cut short by the
// signal. The lock file is listed where an editor was entered, not for the transfer screen.
TEST_F(ProgramFiles, TheScratchFileGoesWhicheverWayItsScreenIsLeft) {
    const std::string library = createdLibrary();
    const std::string shortLibrary = createdLibrary(499);
    const Case cases[] = {
        {"Esc in the editor",
         Program::Terno,
         {{"GPSWPT.DAT", library}},
         escInEditor,
         {LibraryLock, "GPSWPT.DAT"}},
        {"the editor's short-library screen",
         Program::Terno,
         {{"GPSWPT.DAT", shortLibrary}},
         escInEditor,
         {LibraryLock, "GPSWPT.DAT"}},
        {"the transfer screen's short-library screen",
         Program::Terno,
         {{"GPSWPT.DAT", shortLibrary}},
         escInTransfer,
         {"GPSWPT.DAT"}},
        {"Esc in the transfer screen",
         Program::Terno,
         {{"GPSWPT.DAT", library}},
         escInTransfer,
         {"GPSWPT.DAT"}},
        {"Esc during a print",
         Program::Terno,
         {{"GPSWPT.DAT", library}},
         [](auto& k, auto&) {
             intoTransfer(k);
             // Three idle passes leave the print under way when Esc comes. The printer's file
             // stays, and only the scratch file goes.
             k.press(keys::CtrlS).press(keys::F3).press(keys::Enter).idle(3).press(keys::Esc);
         },
         {"GPSWPT.DAT", "lpt1.txt"}},
        {"a capture's failure screen, then Esc",
         Program::Terno,
         {{"GPSWPT.DAT", library}},
         [](auto& k, auto& d) {
             intoTransfer(k);
             // A directory under the capture's name makes opening it for writing fail. It is made
             // once the transfer screen is up and before the capture starts.
             k.then([&d] { std::filesystem::create_directory(d / "TERNO.DAT"); });
             // The first Esc is for the failure screen, the second for the transfer screen behind
             // it.
             k.press(keys::Space).press(keys::AltF).press(keys::Esc).idle().press(keys::Esc);
         },
         {"GPSWPT.DAT", "TERNO.DAT"}},
        {"a termination signal in the editor",
         Program::Terno,
         {{"GPSWPT.DAT", library}},
         [](auto& k, auto&) {
             intoEditor(k);
             // The signal number is stored directly, not raised, so the test process itself
             // receives no signal. The idle pass gives the program a chance to notice it.
             k.then([] { console::pendingSignal().store(SIGTERM); }).idle();
         },
         {LibraryLock, "GPSWPT.DAT"}},
        {"Esc on terno-create's first screen", Program::TernoCreate, {}, escAtOnce, {}},
        {"Esc in terno-create's editor",
         Program::TernoCreate,
         {{"GPSBAK.DAT", library}},
         escAtOnce,
         {CreatedLibraryLock, "GPSBAK.DAT"}},
        {"terno-create's short-library screen",
         Program::TernoCreate,
         {{"GPSBAK.DAT", shortLibrary}},
         escAtOnce,
         {CreatedLibraryLock, "GPSBAK.DAT"}},
    };
    for (const Case& c : cases) {
        try {
            runCase(c);
        } catch (const console::Interrupted&) {
            // Left set, the signal would interrupt the next case's program as well.
            console::pendingSignal().store(0);
            // The program is gone as the signal would end it.
            program.reset();
            // The exception skipped the check in runCase and ended its trace, so the check is
            // repeated here with the case's name.
            EXPECT_EQ(fileNames(dir.path()), c.after) << c.what;
        }
    }
}

}  // namespace
