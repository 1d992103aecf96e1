// Uploads whose receiver goes away half way: the screen says so at once,
// the library is untouched, and the list takes the same job again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/program_fixture.h"
#include "support/pseudo_terminal.h"
#include "unit/transfer/transfer_test_support.h"

namespace {

using library_tests::contents;
using transfer_tests::mark;
using transfer_tests::WholeJob;
namespace keys = console::keys;

using UploadFaults = testing_support::ProgramFixture;

TEST_F(UploadFaults, AReceiverGoneMidwaySaysSoAndTheJobCanBeSentAgain) {
    struct Case {
        const char* name;
        // From the list to the upload on the port the next key chooses.
        console::Key job;
        bool asksForRouteNumber;
        std::string sent;
    };
    const Case cases[] = {
        {"waypoints", keys::F2, false,
         "$GPWPL,0000.000,N,00000.000,W,001\r$GPWPL,0000.000,N,00000.000,W,010\r"},
        {"route", keys::F7, true, "$GPRTE,1,1,C,01,001,010\r$GPRTE,1,1,C,01,001,010\r"},
    };
    const std::string library = library_tests::createdLibrary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("GPSWPT.DAT", library);
        std::optional<testing_support::PseudoTerminal> leaving(std::in_place);
        transfer_tests::Receiver staying;
        map.com1 = leaving->slavePath();
        map.com2 = staying.slavePath();
        keys = console::ScriptedKeys();
        const auto sendJob = [&](bool onCom2) {
            keys.press(c.job);
            if (onCom2) keys.press(keys::Down);
            keys.press(keys::Enter);
            if (c.asksForRouteNumber) keys.press(keys::Enter);
        };
        mark(keys.press(keys::Up).press(keys::Enter), {1, 10});
        sendJob(false);
        // At the first page advance, after waypoint 1 went out.
        keys.idle().then([&] { leaving.reset(); });
        keys.idle().then([&] {
            EXPECT_EQ(textAt(11, 21, 37), "The Up Load to COM1 did not complete.");
            // The write failed at once instead of waiting for the line.
            EXPECT_EQ(textAt(15, 21, 20), "device disconnected.");
            EXPECT_EQ(textAt(5, 18, 20), "Esc to Select Screen");
            EXPECT_FALSE(program->channels.isOpen(1));
        });
        // Nothing but Esc leaves the screen.
        keys.type("x").press(keys::Space).press(keys::Enter).press(keys::F2).idle().then([&] {
            EXPECT_EQ(textAt(11, 21, 37), "The Up Load to COM1 did not complete.");
        });
        keys.press(keys::Esc).idle(2).then([&] {
            EXPECT_EQ(textAt(13, 18, 3), "010");
            EXPECT_EQ(colourAt(13, 18), testing_support::Highlighted);
        });
        keys.press(keys::Down).then([&] { EXPECT_EQ(textAt(13, 18, 3), "011"); });
        sendJob(true);
        keys.idle(WholeJob);
        EXPECT_FALSE(run());
        EXPECT_EQ(textAt(20, 25, 17), "Up Load Completed");
        EXPECT_EQ(staying.received(), c.sent);
        EXPECT_TRUE(contents(dir / "GPSWPT.DAT") == library) << "the library was changed";
        EXPECT_FALSE(program->channels.isOpen(1));
    }
}

}  // namespace
