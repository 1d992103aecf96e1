// Two editors on one library: the second, of a second program on the same
// directory, is told that the library is being edited elsewhere and goes
// back without touching it, before and after the first has saved. An
// editor's lock goes with its process, however that ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "create_utility/creation_utility.h"
#include "library/library_lock.h"
#include "library_test_support.h"
#include "support/program_fixture.h"
#include "support/terno_gpx_run.h"

namespace {

using library_tests::contents;
using library_tests::recordLine;
namespace keys = console::keys;

// Runs a second contender while a first holder has the library open, by starting it inside a
// scripted key step of the first or beside a forked child. The refusal text is read off the second
// one's screen or error output, and the file's bytes are then compared. In the two nested tests
// both programs share one process, so the lock has to conflict between two holders there as well
// as across processes.
struct EditorLock : testing_support::ProgramFixture {
    // A second terno on the same directory enters the editor; the screen
    // it shows, row 11 from column 21, before its Esc.
    std::string secondTernoSays() {
        console::HeadlessDisplay secondDisplay;
        console::ScriptedKeys secondKeys;
        // Built on the fixture's own map, so both programs work on the same directory; only
        // display and keys are separate.
        shell::Program second(secondDisplay, secondKeys, map);
        std::string said;
        secondKeys.press(keys::Down).press(keys::Enter).then([&] {
            said = second.con.screen().textAt(11, 21, 37);
        });
        secondKeys.press(keys::Esc).then(
            [&] { EXPECT_EQ(second.con.screen().textAt(9, 35, 13), " Monitor GPS "); });
        // The script stops at the main menu without a key that leaves it, so running out of keys
        // is an expected end here.
        try {
            shell::runProgram(second);
        } catch (const console::ScriptEnded&) {
        }
        return said;
    }
};

TEST_F(EditorLock, ASecondTernoIsTurnedAwayFromTheLibrary) {
    for (const bool savedFirst : {false, true}) {
        SCOPED_TRACE(savedFirst ? "after an F2" : "before any save");
        // Written anew for each pass, as the first pass ends with 1200.000N saved in record 1.
        dir.write("GPSWPT.DAT", library_tests::createdLibrary());
        keys = console::ScriptedKeys();
        keys.press(keys::Down).press(keys::Enter).type("12");
        if (savedFirst) keys.press(keys::F2);
        // Until F2 the typed 12 is only in the editor's table. A record is 45 bytes, CR LF
        // included, so substr(45) is records 2 to 500.
        const std::string before =
            savedFirst ? recordLine(1, "1200.000N") + library_tests::createdLibrary().substr(45)
                       : library_tests::createdLibrary();
        keys.then([&] {
            EXPECT_EQ(secondTernoSays(), "GPSWPT.DAT is being edited elsewhere.");
            EXPECT_TRUE(contents(dir / "GPSWPT.DAT") == before) << "the library was changed";
        });
        keys.press(keys::Esc).idle();
        EXPECT_FALSE(run());
        EXPECT_EQ(contents(dir / "GPSWPT.DAT"),
                  recordLine(1, "1200.000N") + library_tests::createdLibrary().substr(45));
    }
}

TEST_F(EditorLock, ASecondTernoCreateIsTurnedAwayFromGpsbak) {
    dir.write("GPSBAK.DAT", library_tests::createdLibrary());
    std::string said;
    keys.type("12").then([&] {
        console::HeadlessDisplay secondDisplay;
        console::ScriptedKeys secondKeys;
        shell::Program second(secondDisplay, secondKeys, map);
        secondKeys.then([&] { said = second.con.screen().textAt(11, 10, 37); });
        secondKeys.press(keys::Esc);
        // Nothing here catches ScriptEnded, so Esc has to end this run by itself.
        create_utility::runCreationUtility(second.con, second.channels);
    });
    keys.press(keys::Esc);
    runCreationUtility();
    // Checked out here so that a step that never ran fails too, with `said` still empty.
    EXPECT_EQ(said, "GPSBAK.DAT is being edited elsewhere.");
    EXPECT_EQ(contents(dir / "GPSBAK.DAT"),
              recordLine(1, "1200.000N") + library_tests::createdLibrary().substr(45));
}

TEST_F(EditorLock, AKilledEditorHoldsNothingBack) {
    dir.write("GPSWPT.DAT", library_tests::createdLibrary());
    dir.write("point.gpx", testing_support::gpxOfOnePoint(7, "AFTER"));
    const auto importPoint = [&] {
        return testing_support::runTernoGpx(
            {"import", (dir / "point.gpx").string(), dir.path().string()}, dir / "import");
    };
    newProgram();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t editor = ::fork();
    if (editor == 0) {
        const library::LibraryLock lock(program->channels, "gpswpt.dat");
        // Written once the lock is held, so the parent's import cannot get in ahead of it.
        const bool told = ::write(ready[1], "!", 1) == 1;
        if (told) ::pause();
        ::_exit(1);
    }
    ::close(ready[1]);
    char said = 0;
    // With the parent's write end closed, a child that dies early gives a read of 0 instead of a
    // wait without end.
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    const auto whileHeld = importPoint();
    ::kill(editor, SIGKILL);
    ::waitpid(editor, nullptr, 0);
    EXPECT_EQ(whileHeld.status, 1);
    EXPECT_EQ(whileHeld.err,
              "terno-gpx: GPSWPT.DAT is being edited elsewhere.\n"
              "terno-gpx: GPSWPT.DAT is unchanged.\n");
    // SIGKILL runs no destructor in the child, and waitpid has seen it gone, so only the system
    // can have released the lock.
    const auto afterwards = importPoint();
    EXPECT_EQ(afterwards.status, 0) << afterwards.err;
    std::string expected = library_tests::createdLibrary();
    expected.replace(
        6 * 45, 45,
        recordLine(7, testing_support::PointLatitude, testing_support::PointLongitude, "AFTER"));
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), expected);
}

}  // namespace
