// Message lines are cut to their screen's room; a cause line keeps the end
// of a path, which names the device or file, and shows outside text as the
// screen's code page can.
#include "console/message_screen.h"

#include <gtest/gtest.h>

#include "console/terminal/headless.h"

namespace console {
namespace {

TEST(MessageScreen, ALineStopsAtTheAreasLastColumn) {
    HeadlessDisplay display;
    ScriptedKeys keys;
    Console con{display, keys};
    drawMessage(con, MessageArea{20, Yellow, Black}, {{4, 11, "0123456789ABCDEF"}});
    EXPECT_EQ(con.screen().textAt(4, 11, 11), "0123456789 ");
    EXPECT_EQ(con.screen().colourAt(4, 11), (Colour{14, 0}));
}

TEST(MessageScreen, ACauseLineTooLongLosesThePathsStart) {
    const Failure failure = Failure("open COM1", "No such file").about("/dev/serial/by-id/usb-1");
    EXPECT_EQ(causeLine(failure, 40), "/dev/serial/by-id/usb-1: No such file.");
    EXPECT_EQ(causeLine(failure, 30), ".../by-id/usb-1: No such file.");
    EXPECT_EQ(causeLine(failure, 10), "...: No su");
}

TEST(MessageScreen, ACauseLineIsInTheScreensCodePage) {
    const Failure failure = Failure("open LPT1", "The printer or class does not exist")
                                .about("cups:\xc3\x89\xe2\x82\xac");
    EXPECT_EQ(causeLine(failure, 50), "cups:\x90?: The printer or class does not exist.");
}

// A character of two bytes takes one cell.
TEST(MessageScreen, ACauseLineIsCutByCells) {
    std::string name;
    for (int i = 0; i < 30; ++i) name += "\xc3\x89";
    EXPECT_EQ(causeLine(Failure("open LPT1", "gone").about(name), 37),
              std::string(30, '\x90') + ": gone.");
}

}  // namespace
}  // namespace console
