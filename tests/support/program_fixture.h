// A whole program on a headless screen, in a directory of its own: given
// these files and these keys, the screen and the files look like this.
#pragma once

#include <functional>
#include <memory>

#include "create_utility/creation_utility.h"
#include "shell/program.h"
#include "support/headless_fixture.h"

namespace testing_support {

template <typename Keys>
struct ProgramFixtureWith : HeadlessFixture<Keys> {
    // Runs from `start` until the script runs dry or the program ends;
    // true when it ended.
    // `setup` may set the program's state before it runs.
    bool run(console::Place start = console::Place::MainMenu,
             const std::function<void(shell::Program&)>& setup = {}) {
        newProgram();
        if (setup) setup(*program);
        try {
            shell::runProgram(*program, start);
            return true;
        } catch (const console::ScriptEnded&) {
            return false;
        }
    }

    // terno-create on a fresh program's console and devices; the end of the
    // script is left to the test.
    void runCreationUtility() {
        newProgram();
        create_utility::runCreationUtility(program->con, program->channels);
    }

    // A fresh program, not yet run.
    void newProgram() {
        program = std::make_unique<shell::Program>(*shownOn, *keySource, this->map);
    }

    const console::Screen& screen() const override { return program->con.screen(); }

    // What the program presents to and takes keys from: a test may put a
    // display or a keyboard of its own in front of the script.
    console::Display* shownOn = &this->display;
    console::KeySource* keySource = &this->keys;
    std::unique_ptr<shell::Program> program;
};

using ProgramFixture = ProgramFixtureWith<console::ScriptedKeys>;

}  // namespace testing_support
