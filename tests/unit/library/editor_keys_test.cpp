// The editor's keys: the rule of every cursor column, the waypoint keys,
// Ins and Del in the name, and the moves with their jumps and pauses.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "editor_fixture.h"

namespace {

using console::Key;
using namespace library_tests;
namespace keys = console::keys;

using EditorKeys = EditorFixture;

// The cast keeps a character above 127 positive where char is signed: '\xE9' becomes 233.
Key typed(char c) {
    return Key::character(static_cast<std::uint8_t>(c));
}

// Each case starts a new run with the cursor on one column, types one key, and compares the whole
// edited row and the cursor, so a refused key must leave both as they were.
TEST_F(EditorKeys, EachColumnTakesOnlyTheKeysOfItsRule) {
    struct Case {
        int column;
        char key;
        bool accepted;
        int next;
        const char* longitude = "00000.000W";
    };
    // Letters for the hemisphere are taken in either case, and a digit that is taken on the last
    // place of a group moves the cursor over the gap, as from 27 to 29. Column 67 lies behind the
    // name's last place, 66, and takes nothing.
    const Case cases[] = {
        {24, '8', true, 25},
        {24, '9', false, 24},
        {24, 'a', false, 24},
        {25, '9', true, 26},
        {25, 'x', false, 25},
        {26, '5', true, 27},
        {26, '6', false, 26},
        {27, '7', true, 29},
        {27, '.', false, 27},
        {29, '9', true, 30},
        {31, '0', true, 32},
        {32, 's', true, 36},
        {32, 'N', true, 36},
        {32, 'e', false, 32},
        {32, '1', false, 32},
        {36, '1', true, 37},
        {36, '0', true, 37},
        {36, '2', false, 36},
        {37, '9', true, 38},
        {38, '9', true, 39},
        {39, '5', true, 40},
        {39, '6', false, 39},
        {40, '9', true, 42},
        {40, 'a', false, 40},
        {42, '9', true, 43},
        {44, '0', true, 45},
        {45, 'w', true, 49},
        {45, 'E', true, 49},
        {45, 'n', false, 45},
        {45, '0', false, 45},
        {49, ' ', true, 50},
        {49, 'a', true, 50},
        {49, '\xE9', true, 50},
        {49, '\x1F', false, 49},
        {49, ',', false, 49},
        {49, '"', false, 49},
        {66, 'z', true, 67},
        {67, 'z', false, 67},
        // The tens of degrees follow the hundreds digit the field holds.
        {37, '8', false, 37, "10000.000W"},
        {37, '7', true, 38, "10000.000W"},
        {37, '0', false, 37, "20000.000W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.key << "' at column " << c.column
                                          << " with longitude " << c.longitude);
        dir.write("GPSWPT.DAT",
                  recordLine(1, "0000.000N", c.longitude) + createdLibrary().substr(45));
        script();
        rightTo(c.column);
        keys.press(typed(c.key));
        // Without an Esc the script runs dry and edit() returns false, with the screen and the
        // table left as the key made them.
        EXPECT_FALSE(edit());
        // The row is 49 characters long and begins at column 18: the latitude stands at index 6,
        // the longitude at 18 and the name at 31.
        std::string expected =
            "001   0000.000N   " + std::string(c.longitude) + "   " + std::string(18, ' ');
        if (c.accepted) {
            const bool name = c.column >= 49;
            // The index is the column less 18, so 's' typed at column 32 is expected as 'S' at
            // index 14. Only the name keeps the case that was typed.
            expected[c.column - 18] =
                name ? c.key : static_cast<char>(std::toupper(static_cast<unsigned char>(c.key)));
        }
        EXPECT_EQ(editRow(), expected);
        EXPECT_EQ(markerColumn(), c.next);
    }
}

TEST_F(EditorKeys, TheHundredsDigitTypedDecidesTheTensAndTheDigitsHeldAreTestedToo) {
    struct Case {
        const char* longitude;
        const char* stored;
        int marker;
    };
    const Case cases[] = {
        // "1" in front of tens 9 would make 190 degrees: refused, and the
        // hundreds digit in force stays the field's "0".
        {"09000.000W", "09000.000W", 36},
        // In front of tens 7 it is taken, and then the tens take only 0 to 7.
        {"07000.000W", "17000.000W", 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        dir.write("GPSWPT.DAT",
                  recordLine(1, "0000.000N", c.longitude) + createdLibrary().substr(45));
        script();
        rightTo(36);
        // The 8 is refused in both cases. With 09000 the 1 is refused too, so the 8 meets the
        // hundreds, which take only 0 or 1; with 07000 the 1 is stored and the 8 meets the tens
        // behind it.
        keys.type("18");
        EXPECT_FALSE(edit());
        EXPECT_EQ(table[1].longitude.text(), c.stored);
        EXPECT_EQ(markerColumn(), c.marker);
    }
}

TEST_F(EditorKeys, WaypointKeysChangeTheWaypointAndResetTheCursor) {
    struct Case {
        int from;
        Key key;
        int to;
    };
    // Single steps and pages both wrap round the 500 waypoints: PgDn from 495 gives 505 - 500 = 5,
    // and PgUp from 3 gives 3 - 10 + 500 = 493.
    const Case cases[] = {
        {500, keys::Down, 1},   {1, keys::Up, 500},   {495, keys::PgDn, 5},
        {490, keys::PgDn, 500}, {3, keys::PgUp, 493}, {11, keys::PgUp, 1},
        {12, keys::PgUp, 2},    {137, keys::Home, 1}, {1, keys::Down, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        script();
        goTo(c.from);
        // The cursor is moved off column 24 so that its return there can be seen. This has to
        // follow goTo, whose own keys reset the column.
        rightTo(38);
        keys.press(c.key);
        EXPECT_FALSE(edit());
        // Three digits and the closing null; the largest number here is 500.
        char number[4];
        std::snprintf(number, sizeof number, "%03d", c.to);
        EXPECT_EQ(textAt(12, 18, 3), number);
        EXPECT_EQ(markerColumn(), 24);
    }
}

// Ins puts a blank under the cursor and pushes the last character out of the 18. Del closes the
// gap and fills the last place with a null character, not a blank. Neither moves the cursor.
TEST_F(EditorKeys, InsAndDelEditTheNameWhereTheCursorStands) {
    const std::string letters = "ABCDEFGHIJKLMNOPQR";
    // Padded to the 18 characters of the name field, so that only Ins or Del can change its length
    // or its last place.
    const std::string abc = "ABC" + std::string(15, ' ');
    struct Case {
        std::string name;
        int column;
        Key key;
        std::string after;
    };
    // At column 55, index 6 of the name, Ins gives "ABCDEF GHIJKLMNOPQ" and the R is lost. Behind
    // the name at 67, and at 45 in the longitude, the keys change nothing.
    const Case cases[] = {
        {letters, 49, keys::Ins, " ABCDEFGHIJKLMNOPQ"},
        {letters, 66, keys::Ins, "ABCDEFGHIJKLMNOPQ "},
        {letters, 55, keys::Ins, "ABCDEF GHIJKLMNOPQ"},
        {abc, 49, keys::Del, "BC" + std::string(15, ' ') + '\0'},
        {letters, 66, keys::Del, "ABCDEFGHIJKLMNOPQ" + std::string(1, '\0')},
        {letters, 67, keys::Ins, letters},
        {letters, 67, keys::Del, letters},
        {letters, 45, keys::Del, letters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at column " << c.column);
        dir.write("GPSWPT.DAT",
                  recordLine(1, "0000.000N", "00000.000W", c.name) + createdLibrary().substr(45));
        script();
        rightTo(c.column);
        keys.press(c.key);
        EXPECT_FALSE(edit());
        EXPECT_EQ(table[1].name.text(), c.after);
        // The screen row is compared with the null character included, just as the table holds it.
        EXPECT_EQ(textAt(12, 49, 18), c.after);
        EXPECT_EQ(markerColumn(), c.column);
    }
}

TEST_F(EditorKeys, TypingTheWholeNameLeavesTheCursorPastIt) {
    script();
    rightTo(49);
    keys.type("ABCDEFGHIJKLMNOPQR");
    // The 18 letters fill columns 49 to 66, and at 67 none of these five keys may change the name
    // or move the cursor.
    keys.type("XY").press(keys::Ins).press(keys::Del).press(keys::Right);
    EXPECT_FALSE(edit());
    EXPECT_EQ(table[1].name.text(), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(markerColumn(), 67);
    EXPECT_EQ(colourAt(13, 67).foreground, 12);

    // Backspace acts as a plain move to the left here: the R at column 66 stays.
    for (Key back : {keys::Left, keys::Backspace}) {
        script();
        rightTo(49);
        keys.type("ABCDEFGHIJKLMNOPQR").press(back);
        EXPECT_FALSE(edit());
        EXPECT_EQ(markerColumn(), 66);
        EXPECT_EQ(table[1].name.text(), "ABCDEFGHIJKLMNOPQR");
    }
}

TEST_F(EditorKeys, TheMovesJumpTheGapsAndPauseOnlyWhenCrossingIntoOrOutOfTheName) {
    struct Case {
        int column;
        Key key;
        int next;
        bool pauses;
        // Arrived at column 49 by Space from column 45, which paused then.
        bool crossedBySpace = false;
    };
    // A pause is expected for Space and Right from 45 to 49 and for Left and Backspace from 49 to
    // 45. Typing the hemisphere letter makes the same jump without one, and so do the jumps over
    // the other gaps.
    const Case cases[] = {
        {24, keys::Left, 24, false},        {24, keys::Space, 25, false},
        {27, keys::Right, 29, false},       {27, keys::Space, 29, false},
        {29, keys::Left, 27, false},        {29, keys::Backspace, 27, false},
        {32, keys::Right, 36, false},       {36, keys::Left, 32, false},
        {40, keys::Space, 42, false},       {42, keys::Left, 40, false},
        {44, keys::Right, 45, false},       {45, typed('w'), 49, false},
        {45, keys::Space, 49, true},        {45, keys::Right, 49, true},
        {49, keys::Right, 50, false},       {49, keys::Left, 45, true},
        {49, keys::Backspace, 45, true},    {50, keys::Backspace, 49, false},
        {49, keys::Right, 50, false, true}, {67, keys::Right, 67, false},
        {67, keys::Space, 67, false},       {67, keys::Left, 66, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "key " << int(c.key.code()) << " at column " << c.column);
        script();
        // rightTo enters the name by typing "W", which does not pause, so this case stops at 45
        // and crosses by Space. The Right that follows must not pause again.
        if (c.crossedBySpace) {
            rightTo(45);
            keys.press(keys::Space);
        } else {
            rightTo(c.column);
        }
        // A pause shows the screen while it waits; a key read does not.
        int before = 0, after = 0;
        // Taken after the moves that bring the cursor to its column, so that a pause among them is
        // not counted.
        keys.then([&] { before = display.presentations(); });
        keys.press(c.key);
        keys.then([&] { after = display.presentations(); });
        // The editor must still take a waypoint key after the move, and that key puts the cursor
        // back on column 24.
        keys.press(keys::Down).then([&] { EXPECT_EQ(markerColumn(), 24); });
        EXPECT_FALSE(edit());
        // One presentation comes from the idle read of the first action.
        EXPECT_EQ(after - before > 1, c.pauses);
        EXPECT_EQ(table[1].name.text(), std::string(18, ' '));
    }
}

}  // namespace
