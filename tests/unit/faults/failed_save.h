// The editor's save refused with the write-protect screen, for the faults
// that refuse it: the old library is left byte for byte and the program goes
// back to the main menu.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "unit/library/library_test_support.h"

namespace fault_tests {

struct FailedSaveFixture : testing_support::ProgramFixture {
    // The library the editor opens, as a test writes it before the start.
    const std::string old = library_tests::recordLine(1, "4917.160N", "12310.640W", "OLD") +
                            library_tests::createdLibrary().substr(45);

    // The editor on `where`/GPSWPT.DAT, which holds `old`; `turn` runs once
    // the editor is up and has an edit to save, then `save` (Esc or F2)
    // fails. `left` is what the directory holds at the end.
    void expectAFailedSave(const std::filesystem::path& where, console::Key save,
                           const std::function<void()>& turn,
                           const std::vector<std::string>& left) {
        map.directory = where;
        keys = console::ScriptedKeys();
        keys.press(console::keys::Down).press(console::keys::Enter).type("12").then(turn);
        keys.press(save).then([&] {
            EXPECT_EQ(textAt(11, 21, 29), "Write protect error detected.");
            EXPECT_EQ(textAt(12, 21, 45), "Please defeat write protection and try again.");
            EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
        });
        keys.press(console::keys::Esc).idle();
        EXPECT_FALSE(run());
        EXPECT_EQ(textAt(9, 35, 13), " Monitor GPS ");
        EXPECT_TRUE(library_tests::contents(where / "GPSWPT.DAT") == old)
            << "the old library was changed";
        // Nothing half written.
        EXPECT_EQ(testing_support::fileNames(where), left);
    }
};

}  // namespace fault_tests
