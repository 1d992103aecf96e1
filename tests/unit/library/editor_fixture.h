// The library editor alone on a headless screen, on a library file in a
// directory of its own: given this file and these keys, the screen, the
// table and the file look like this.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/channels.h"
#include "library/editor_style.h"
#include "library/library_editor.h"
#include "library_test_support.h"
#include "support/headless_fixture.h"

namespace library_tests {

// The columns the cursor stands on, in the order the Right arrow visits them.
inline std::vector<int> cursorColumns() {
    std::vector<int> columns;
    for (int c = 24; c <= 67; ++c)
        if (c != 28 && (c < 33 || c > 35) && c != 41 && (c < 46 || c > 48)) columns.push_back(c);
    return columns;
}

struct EditorFixture : testing_support::ConsoleFixture {
    EditorFixture() {
        dir.write("GPSWPT.DAT", createdLibrary());
        dir.write("GPTST.DAT", "");
    }

    // Runs the editor until the script runs dry (false) or Esc returns (true).
    bool edit(const library::EditorStyle& style = library::MainEditor) {
        devices::Channels channels(con, map);
        try {
            library::EditWaypointLibrary(con, channels, table, style);
            return true;
        } catch (const console::ScriptEnded&) {
            return false;
        }
    }

    // A fresh script for the next run of the editor.
    console::ScriptedKeys& script() {
        keys = console::ScriptedKeys();
        return keys;
    }

    // Right arrows from column 24 to `column`; into the name by typing the
    // "W" the longitude holds, which takes no pause.
    void rightTo(int column) {
        for (int c : cursorColumns()) {
            if (c == column) return;
            keys.press(c == 45 ? console::Key::character('W') : console::keys::Right);
        }
    }
    // From waypoint 1 to `waypoint` with PgDn and Down.
    void goTo(int waypoint) {
        for (int i = 0; i < (waypoint - 1) / 10; ++i) keys.press(console::keys::PgDn);
        for (int i = 0; i < (waypoint - 1) % 10; ++i) keys.press(console::keys::Down);
    }

    // The column of the one cursor marker on row 13; 0 when there is none
    // and -1 when there are more.
    int markerColumn() const {
        int found = 0;
        for (int c = 1; c <= 80; ++c) {
            if (screen().byteAt(13, c) != 0xD0) continue;
            found = found == 0 ? c : -1;
        }
        return found;
    }

    std::string editRow() const { return textAt(12, 18, 49); }

    library::WaypointTable table;
};

}  // namespace library_tests
