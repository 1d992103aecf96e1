// What has arrived is shown before the monitor sleeps again: a burst of
// sentences, and what comes in while F10 redraws the screen, are read and
// presented without the console sleeping once in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "support/monitor_fixture.h"
#include "support/sleeping_keys.h"

namespace {

namespace keys = console::keys;
using testing_support::MonitorFixture;

// Notes, at every presentation, how often the console had slept by then.
class NotingDisplay : public console::Display {
  public:
    void present(console::Screen& screen) override {
        if (onPresent) onPresent(screen);
        screen.markPresented();
    }
    std::function<void(const console::Screen&)> onPresent;
};

std::string gll(const std::string& minutes) {
    return "$GPGLL,49" + minutes + ",N,12311.12,W*71\r\n";
}

struct PromptReading : MonitorFixture {
    PromptReading() {
        shownOn = &noting;
        keySource = &sleeping;
        noting.onPresent = [this](const console::Screen& screen) {
            if (!sleepsAtShown && screen.textAt(8, 58, 5) == "59.99")
                sleepsAtShown = program->con.sleeps();
        };
    }

    // The receiver sends `bytes` and the test notes how often the console
    // had slept when they went out.
    void sendNoting(const std::string& bytes) {
        keys.then([this, bytes] {
            sleepsAtSent = program->con.sleeps();
            deliver(bytes);
        });
        keys.until([this] { return sleepsAtShown.has_value(); });
    }

    NotingDisplay noting;
    testing_support::SleepingKeys sleeping{keys};
    std::optional<std::uint64_t> sleepsAtSent;
    std::optional<std::uint64_t> sleepsAtShown;
};

TEST_F(PromptReading, TenSentencesInOneWriteAreShownWithoutASleep) {
    enterMonitor();
    std::string burst;
    for (int i = 0; i < 9; ++i) burst += gll("16.4" + std::to_string(i));
    burst += gll("59.99");
    sendNoting(burst);
    run();
    EXPECT_FALSE(keys.timedOut());
    ASSERT_TRUE(sleepsAtSent && sleepsAtShown);
    EXPECT_EQ(*sleepsAtShown, *sleepsAtSent);
}

// The receiver is in the middle of a sentence when F10 is pressed; the
// rest of it and the next one come in as the screen is redrawn.
TEST_F(PromptReading, WhatArrivesWhileF10RedrawsIsShownWithoutASleep) {
    using monitor::MonitorMode;
    for (const MonitorMode to : {MonitorMode::Gps, MonitorMode::Navigation}) {
        SCOPED_TRACE(to == MonitorMode::Gps ? "to GPS mode" : "to navigation mode");
        sleepsAtSent.reset();
        sleepsAtShown.reset();
        keys.clear();
        enterMonitor();
        if (to == MonitorMode::Navigation) {
            keys.press(keys::F10);
            keys.until([this] { return session().monitorMode == MonitorMode::Gps; });
            settleInWait();
        }
        send("$GPGLL,4916");
        keys.press(keys::F10);
        sendNoting(",45,N,12311.12,W*71\r\n" + gll("59.99"));
        run();
        EXPECT_FALSE(keys.timedOut());
        EXPECT_EQ(session().monitorMode, to);
        ASSERT_TRUE(sleepsAtSent && sleepsAtShown);
        EXPECT_EQ(*sleepsAtShown, *sleepsAtSent);
    }
}

}  // namespace
