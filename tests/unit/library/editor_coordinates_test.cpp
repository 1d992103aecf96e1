// The coordinates stay positions on the earth whatever order their digits
// are typed in: a latitude at most 89 degrees 59.999 minutes, a longitude at
// most 179 degrees 59.999 minutes. A digit that would break that is refused
// as any key outside a column's rule is: nothing is stored and the cursor
// stays. Sequences that never leave the range are taken as they always were.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"

namespace {

using console::Key;
using namespace library_tests;
namespace keys = console::keys;

using EditorCoordinates = EditorFixture;

TEST_F(EditorCoordinates, EveryOrderOfTypingKeepsTheCoordinatesInRange) {
    struct Case {
        const char* what;
        const char* latitude;  // record 1 as the file holds it
        const char* longitude;
        int column;        // where the keys start
        const char* keys;  // "<" is the Left arrow, ">" the Right arrow
        const char* savedLatitude;
        const char* savedLongitude;
        int marker;  // the cursor's column after the keys
    };
    const Case cases[] = {
        // Taken as before.
        {"longitude 1 7 9", "0000.000N", "00000.000W", 36, "179", "0000.000N", "17900.000W", 39},
        {"longitude 0 9", "0000.000N", "17000.000W", 36, "09", "0000.000N", "09000.000W", 38},
        {"latitude 8 9", "0000.000N", "00000.000W", 24, "89", "8900.000N", "00000.000W", 26},
        {"the largest coordinates", "0000.000N", "00000.000W", 24, "8959999n17959999e", "8959.999N",
         "17959.999E", 49},
        {"hundreds 1 in front of tens 7", "0000.000N", "07959.999W", 36, "1", "0000.000N",
         "17959.999W", 37},
        {"tens 7 behind hundreds 1", "0000.000N", "10000.000W", 37, "7", "0000.000N", "17000.000W",
         38},
        {"hundreds 0 in front of tens 9", "0000.000N", "19000.000W", 36, "0", "0000.000N",
         "09000.000W", 37},
        // The fault: tens 9, then back to the hundreds and 1.
        {"tens 9, back, hundreds 1", "0000.000N", "00000.000W", 36, ">9<<1", "0000.000N",
         "09000.000W", 36},
        {"hundreds 1 in front of tens 8", "0000.000N", "08500.000E", 36, "1", "0000.000N",
         "08500.000E", 36},
        {"hundreds 1 in front of tens 9", "0000.000N", "09959.999E", 36, "1", "0000.000N",
         "09959.999E", 36},
        {"179, back to the tens, 8", "0000.000N", "00000.000W", 36, "179<<8", "0000.000N",
         "17900.000W", 37},
        {"hundreds 1, then tens 8", "0000.000N", "00000.000W", 36, "18", "0000.000N", "10000.000W",
         37},
        {"hundreds 1, then tens 9", "0000.000N", "00000.000W", 36, "19", "0000.000N", "10000.000W",
         37},
        {"latitude tens 9", "0000.000N", "00000.000W", 24, "9", "0000.000N", "00000.000W", 24},
        {"latitude 89, back to the tens, 9", "0000.000N", "00000.000W", 24, "89<<9", "8900.000N",
         "00000.000W", 24},
        {"minutes tens 6", "0000.000N", "00000.000W", 26, "6", "0000.000N", "00000.000W", 26},
        {"longitude minutes tens 6", "0000.000N", "00000.000W", 39, "6", "0000.000N", "00000.000W",
         39},
        // A coordinate read out of range from a file: the digits that would
        // keep it there are refused, those that mend it are taken.
        {"units behind latitude tens 9", "9000.000N", "00000.000W", 25, "5", "9000.000N",
         "00000.000W", 25},
        {"latitude tens 8 in front of units 5", "9576.000N", "00000.000W", 24, "8>5", "8556.000N",
         "00000.000W", 27},
        {"minutes behind minutes tens 7", "0070.000N", "00000.000W", 27, "5", "0070.000N",
         "00000.000W", 27},
        {"units behind longitude 19", "0000.000N", "19000.000W", 38, "5", "0000.000N", "19000.000W",
         38},
        {"tens behind longitude hundreds 1, read as 19", "0000.000N", "19000.000W", 37, "7",
         "0000.000N", "17000.000W", 38},
        {"units behind longitude hundreds 2", "0000.000N", "20000.000W", 38, "1", "0000.000N",
         "20000.000W", 38},
        {"longitude minutes behind tens 7", "0000.000N", "00070.000W", 40, "1", "0000.000N",
         "00070.000W", 40},
        {"longitude minutes tens 5 in front of 7", "0000.000N", "00070.000W", 39, "5", "0000.000N",
         "00050.000W", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("GPSWPT.DAT",
                  recordLine(1, c.latitude, c.longitude) + createdLibrary().substr(45));
        dir.write("GPTST.DAT", "");
        script();
        rightTo(c.column);
        for (const char* k = c.keys; *k != '\0'; ++k) {
            if (*k == '<')
                keys.press(keys::Left);
            else if (*k == '>')
                keys.press(keys::Right);
            else
                keys.press(Key::character(static_cast<std::uint8_t>(*k)));
        }
        keys.then([&] { EXPECT_EQ(markerColumn(), c.marker); });
        keys.press(keys::Esc);
        EXPECT_TRUE(edit());
        const std::string line = contents(dir / "GPSWPT.DAT").substr(0, 45);
        EXPECT_EQ(line.substr(4, 9), c.savedLatitude);
        EXPECT_EQ(line.substr(14, 10), c.savedLongitude);
    }
}

}  // namespace
