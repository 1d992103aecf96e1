// Whole texts between UTF-8 and code page 437: every code comes back, and
// outside text is shown as the page can show it.
#include "console/terminal/cp437_text.h"

#include <gtest/gtest.h>

#include <string>

namespace console::cp437 {
namespace {

TEST(Cp437Text, EveryCodeButZeroComesBack) {
    for (int code = 1; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(fromUtf8(toUtf8(byte)), byte) << code;
    }
    EXPECT_EQ(toUtf8(std::string(1, '\0')), " ");
}

struct TextCase {
    const char* utf8;
    const char* cp437;
};

const TextCase TextCases[] = {
    {"cups:\xc3\x89", "cups:\x90"},      // É
    {"cups:\xe2\x82\xac", "cups:?"},     // € is not on the page
    {"bad \xc3 utf8", "bad ? utf8"},     // a lead byte without its follower
    {"line\nbreak\x7f", "line break "},  // control characters
    {"No such file or directory", "No such file or directory"},
};

TEST(Cp437Text, OutsideTextIsWhatThePageCanShow) {
    for (const auto& [utf8, cp437] : TextCases) EXPECT_EQ(fromUtf8(utf8), cp437) << utf8;
}

}  // namespace
}  // namespace console::cp437
