// What terno-gpx shows of a file on the terminal: control characters quoted,
// so that a name cannot retitle or clear the terminal; the rest of UTF-8 as
// it is.
#include "exchange/quoted_controls.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace exchange {
namespace {

struct QuotingCase {
    std::string text;
    const char* shown;
};

void PrintTo(const QuotingCase& c, std::ostream* out) {
    *out << c.shown;
}

class QuotedControls : public testing::TestWithParam<QuotingCase> {};

TEST_P(QuotedControls, AreShownAsEscapes) {
    EXPECT_EQ(quotedControls(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedControls,
    testing::Values(QuotingCase{"NEEDLES FAIRWAY \\ 5", "NEEDLES FAIRWAY \\ 5"},
                    QuotingCase{"Café ⚓ Straße", "Café ⚓ Straße"},
                    QuotingCase{"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
                    QuotingCase{"\x1b[2JA", "\\x1b[2JA"},
                    QuotingCase{std::string("A\0B", 3), "A\\x00B"},
                    QuotingCase{"tab\tline\nend\r", "tab\\x09line\\x0aend\\x0d"},
                    QuotingCase{"\x7f", "\\x7f"},
                    // C1 controls as UTF-8: U+009B is a CSI to some terminals.
                    QuotingCase{"\xc2\x9b"
                                "2J \xc2\x80\xc2\x9f\xc2\xa0",
                                "\\u009b2J \\u0080\\u009f\xc2\xa0"},
                    // Bytes that are not UTF-8, each on its own.
                    QuotingCase{"\x9b"
                                "2J \xff \xe2\x82",
                                "\\x9b2J \\xff \\xe2\\x82"}));

}  // namespace
}  // namespace exchange
