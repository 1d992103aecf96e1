// Letter case for names, open strings and schemes: only letters change,
// and names of other lengths are never the same.
#include "devices/letter_case.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterCase, OnlyLettersChangeCase) {
    const std::string name = "gps\x82wpt-1.Dat";
    EXPECT_EQ(devices::upperCase(name), "GPS\x82WPT-1.DAT");
    EXPECT_EQ(devices::lowerCase(name), "gps\x82wpt-1.dat");
}

struct SameCase {
    const char* a;
    const char* b;
    bool same;
};

TEST(LetterCase, NamesAreTheSameButForTheCaseOfTheirLetters) {
    const SameCase cases[] = {
        {"GPSWPT.DAT", "gpswpt.dat", true},
        {"Cups:", "cUPS:", true},
        {"", "", true},
        {"GPSWPT.DAT", "GPSWPT.DA", false},
        {"GPSWPT.DA", "GPSWPT.DAT", false},
        {"a-1", "a_1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devices::sameLetters(c.a, c.b), c.same) << c.a << " ~ " << c.b;
}

}  // namespace
