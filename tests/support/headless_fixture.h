// What a test of a screen shares: a directory of its own with the devices
// in it, a headless display and a key script; and the same with a console
// on them, for the tests of one piece below the whole program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/terminal/headless.h"
#include "devices/device_map.h"
#include "support/device_map_in.h"
#include "support/screen_cells.h"
#include "support/temp_dir.h"

namespace testing_support {

template <typename Keys>
struct HeadlessFixture : ::testing::Test {
    // The screen the test looks at.
    virtual const console::Screen& screen() const = 0;
    std::string textAt(int row, int column, int n) const { return screen().textAt(row, column, n); }
    console::Colour colourAt(int row, int column) const { return screen().colourAt(row, column); }
    void expectCells(const std::vector<Cell>& cells) const {
        testing_support::expectCells(screen(), cells);
    }

    TempDir dir;
    devices::DeviceMap map = deviceMapIn(dir.path());
    console::HeadlessDisplay display;
    Keys keys;
};

struct ConsoleFixture : HeadlessFixture<console::ScriptedKeys> {
    const console::Screen& screen() const override { return con.screen(); }

    console::Console con{display, keys};
};

}  // namespace testing_support
