// The one wait of the devices: it ends when what it waits for is ready or
// at its deadline, sleeps only in the console's wait, and lets the turn
// hook run (and abandon it) between slices.
#include "devices/deadline_wait.h"

#include <gtest/gtest.h>

#include <chrono>

#include "console/terminal/headless.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Abandoned {};

struct DeadlineWaitTest : ::testing::Test {
    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con{display, keys};
};

TEST_F(DeadlineWaitTest, WhatIsReadyAtOnceEndsTheWaitWithoutASleep) {
    EXPECT_TRUE(devices::waitUntil(con, Clock::now() + std::chrono::seconds(10), milliseconds(20),
                                   [] { return true; }));
    EXPECT_EQ(con.sleeps(), 0u);
}

TEST_F(DeadlineWaitTest, WhatNeverGetsReadyEndsTheWaitAtItsDeadlineNotBefore) {
    const auto deadline = Clock::now() + milliseconds(60);
    int asked = 0;
    EXPECT_FALSE(devices::waitUntil(con, deadline, milliseconds(20), [&] {
        ++asked;
        return false;
    }));
    EXPECT_GE(Clock::now(), deadline);
    // Asked again after every slice, not only once.
    EXPECT_GT(asked, 1);
    EXPECT_GT(con.sleeps(), 0u);
}

TEST_F(DeadlineWaitTest, ADeadlineAlreadyPassedIsNoWaitAtAll) {
    int turns = 0;
    EXPECT_FALSE(devices::waitUntil(con, Clock::now() - milliseconds(1), milliseconds(20), nullptr,
                                    [&] { ++turns; }));
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(con.sleeps(), 0u);
}

TEST_F(DeadlineWaitTest, WhatTheTurnHookMakesReadyEndsTheWaitBeforeTheSleep) {
    bool ready = false;
    EXPECT_TRUE(devices::waitUntil(
        con, Clock::now() + std::chrono::seconds(10), milliseconds(20), [&] { return ready; },
        [&] { ready = true; }));
    EXPECT_EQ(con.sleeps(), 0u);
}

TEST_F(DeadlineWaitTest, TheTurnHookRunsEveryTurnAndMayAbandonTheWait) {
    int turns = 0;
    EXPECT_THROW(
        devices::waitUntil(con, Clock::now() + std::chrono::seconds(10), milliseconds(1), nullptr,
                           [&] {
                               if (++turns == 3) throw Abandoned{};
                           }),
        Abandoned);
    EXPECT_EQ(turns, 3);
}

}  // namespace
