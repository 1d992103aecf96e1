// A printout as text for a queue with a driver: each code the glyph the
// screen shows, the line ends LF, the printer's cancel gone.
#include "devices/printers/printout_text.h"

#include <gtest/gtest.h>

#include <string>

#include "console/terminal/cp437_text.h"

namespace {

struct TextCase {
    const char* what;
    std::string paper;
    std::string text;
};

const TextCase TextCases[] = {
    {"plain lines end in LF", "ab\r\ncd\r\n", "ab\ncd\n"},
    {"box drawing and letters", "\xc9\xcd\xbb caf\x82 \xf8\xf1", "╔═╗ café °±"},
    {"the cancel goes", "\x18\r\n\r\nhead\r\n", "\n\nhead\n"},
    {"a form feed stays", "one\r\n\ftwo", "one\n\ftwo"},
    {"other low codes are glyphs", "\x01\x1b\t\x7f", "☺←○⌂"},
    {"a zero is a blank", std::string("a\0b", 3), "a b"},
};

TEST(PrintoutText, IsWhatTheScreenShows) {
    for (const auto& [what, paper, text] : TextCases)
        EXPECT_EQ(devices::printoutText(paper), text) << what;
}

TEST(PrintoutText, EveryGlyphIsTheScreens) {
    for (int code = 0x20; code < 0x100; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(devices::printoutText(byte), console::cp437::toUtf8(byte)) << code;
    }
}

}  // namespace
