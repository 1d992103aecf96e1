/*
 * Drives a Console with scripted keys and a headless display to check what readKey returns, when
 * the screen is presented and when a key goes to its handler instead. The later tests work on
 * FailurePath alone: an armed recovery turns a Failure into the Place to resume at, and
 * ArmedRecovery ties such a recovery to a scope.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/terminal/headless.h"

namespace console {
namespace {

struct ConsoleTest : ::testing::Test {
    HeadlessDisplay display;
    ScriptedKeys keys;
    Console con{display, keys};
};

TEST_F(ConsoleTest, KeysComeInTheirDosShape) {
    keys.idle().press(keys::Down).type("a");
    EXPECT_EQ(con.readKey().text(), "");
    // A cursor key reads as two characters, NUL and its scan code (80 is 'P'); the length 2 keeps
    // the string from ending at the NUL.
    EXPECT_EQ(con.readKey().text(), std::string("\0P", 2));
    EXPECT_EQ(con.readKey().text(), "a");
    EXPECT_THROW(con.readKey(), ScriptEnded);
}

TEST_F(ConsoleTest, FunctionKeysGoToTheirEventWhileItIsNotOff) {
    int presses = 0;
    con.events().setEventHandler(EventSource::FunctionKey10, [&] { ++presses; });
    keys.press(keys::F10).press(keys::F10);
    con.events().enableEvent(EventSource::FunctionKey10);
    // The first F10 runs the handler and reads as no key; the second, read after the event is off,
    // arrives as a key.
    EXPECT_TRUE(con.readKey().isEmpty());
    EXPECT_EQ(presses, 1);
    con.events().disableEvent(EventSource::FunctionKey10);
    EXPECT_EQ(con.readKey(), keys::F10);
    EXPECT_EQ(presses, 1);
}

TEST_F(ConsoleTest, TheScreenIsPresentedWhenTheProgramStartsToWait) {
    keys.type("ab").idle(2);
    con.printText("x");
    con.readKey();
    con.readKey();
    // Both reads found a typed key, so there was no wait; the third meets an idle turn and
    // presents, and the second idle turn adds nothing.
    EXPECT_EQ(display.presentations(), 0);
    con.readKey();
    EXPECT_EQ(display.presentations(), 1);
    con.readKey();
    EXPECT_EQ(display.presentations(), 1);
}

TEST(FailurePath, TheArmedRecoveryNamesThePlaceAndStaysArmed) {
    FailurePath path;
    EXPECT_THROW(path.recover(Failure("open COM1", "No such file or directory")),
                 UnrecoveredFailure);
    int runs = 0;
    path.armRecovery([&](const Failure& f) {
        ++runs;
        EXPECT_EQ(f.operation(), "open COM1");
        return Place::MonitorPortScreen;
    });
    EXPECT_EQ(path.recover(Failure("open COM1", "gone")), Place::MonitorPortScreen);
    EXPECT_EQ(path.recover(Failure("open COM1", "gone")), Place::MonitorPortScreen);
    EXPECT_EQ(runs, 2);
    path.disarmRecovery();
    EXPECT_FALSE(path.armed());
}

TEST(FailurePath, AFailureInsideTheRunningRecoveryIsNotCaughtByIt) {
    FailurePath path;
    path.armRecovery([](const Failure&) -> Place { throw Failure("write LPT1", "full"); });
    try {
        path.recover(Failure("open LPT1", "busy"));
        FAIL();
    } catch (const UnrecoveredFailure& lost) {
        // The failure that comes out is the recovery's own, not the "open LPT1" it was called for.
        EXPECT_EQ(lost.failure.operation(), "write LPT1");
    }
}

TEST(ArmedRecovery, ANormalEndArmsWhatComesAfterAndALeavingFailureLeavesItArmed) {
    FailurePath path;
    const auto resumesAt = [](Place place) { return [place](const Failure&) { return place; }; };
    const Failure gone("open COM1", "gone");
    {
        // The second argument recovers inside the scope; the third is armed once the scope ends
        // normally.
        ArmedRecovery upload(path, resumesAt(Place::TransferScreen), resumesAt(Place::MainMenu));
        EXPECT_EQ(path.recover(gone), Place::TransferScreen);
    }
    EXPECT_EQ(path.recover(gone), Place::MainMenu);
    { ArmedRecovery check(path, resumesAt(Place::MonitorPortScreen)); }
    EXPECT_FALSE(path.armed());
    try {
        ArmedRecovery check(path, resumesAt(Place::MonitorPortScreen));
        // Unwinding must leave the recovery armed, because the catch block runs after check is
        // destroyed.
        throw gone;
    } catch (const Failure& failure) {
        EXPECT_EQ(path.recover(failure), Place::MonitorPortScreen);
    }
}

}  // namespace
}  // namespace console
