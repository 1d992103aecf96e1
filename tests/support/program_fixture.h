// A whole program on a headless screen, in a directory of its own: given
// these files and these keys, the screen and the files look like this.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "console/headless.h"
#include "shell/program.h"
#include "support/temp_dir.h"

namespace testing_support {

struct ProgramFixture : ::testing::Test {
    ProgramFixture() {
        map.directory = dir.path();
        map.com1 = (dir / "no-com1").string();
        map.com2 = (dir / "no-com2").string();
        map.lpt1 = (dir / "lpt1.txt").string();
        map.lpt2 = (dir / "lpt2.txt").string();
    }

    // Runs from `start` until the script runs dry or the program ends;
    // true when it ended.
    // `setup` may set the program's state before it runs.
    bool run(console::Place start = console::Place::MainMenu,
             const std::function<void(shell::Program&)>& setup = {}) {
        program = std::make_unique<shell::Program>(display, keys, map);
        if (setup) setup(*program);
        try {
            shell::runProgram(*program, start);
            return true;
        } catch (const console::ScriptEnded&) {
            return false;
        }
    }

    const console::Screen& screen() const { return program->con.screen(); }
    std::string textAt(int row, int column, int n) const { return screen().textAt(row, column, n); }
    console::Colour colourAt(int row, int column) const { return screen().colourAt(row, column); }

    TempDir dir;
    devices::DeviceMap map;
    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    std::unique_ptr<shell::Program> program;
};

}  // namespace testing_support
