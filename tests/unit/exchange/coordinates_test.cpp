// Positions between the library's fields and GPX's degrees: exact both ways
// on the canonical fields, the hemispheres and the edges of the globe.
#include "exchange/coordinates.h"

#include <gtest/gtest.h>

#include <ostream>

namespace exchange {
namespace {

// Checks the conversions between three notations of a position: the library's fixed-width field
// such as "5038.260N", decimal degrees as GPX has them, and NMEA's value with a separate
// hemisphere. All of them meet in Thousandths, a signed count of thousandths of a minute in which
// north and east are positive, so a whole degree is 60,000. Three tables of cases cover export and
// return, import from degrees and import from NMEA, and a closing loop tries a dense run of
// values. An input that is refused comes back as an empty optional, not as a nearby position.
struct FieldCase {
    const char* field;
    Axis axis;
    const char* degrees;  // as the export writes them
    bool canonical;       // the degrees give the field back
};

// googletest finds this overload through the type's namespace and names the failing case by its
// field; without it the struct would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.field;
}

class FieldDegrees : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldDegrees, ExportsAndRoundsBack) {
    const FieldCase& c = GetParam();
    // The field goes to a position, to text, back to a position and back to a field. The position
    // must survive in every case, the field only where it is canonical. Limits are therefore
    // applied in this first step: were 180 east turned into -180 only when the text is written,
    // the positions would differ further down.
    const Thousandths position = exportedPosition(c.field, c.axis);
    EXPECT_EQ(degreesText(position), c.degrees);
    const auto back = positionOfDegrees(c.degrees, c.axis);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, position);
    // Compares two truth values, so a case marked false fails too if its field does come back
    // unchanged.
    EXPECT_EQ(fieldText(*back, c.axis) == c.field, c.canonical) << fieldText(*back, c.axis);
}

// For "5038.260N" the position is 50 * 60,000 + 38,260 = 3,038,260, and divided by 60,000 that
// gives 50.637666667. "0075.000N" counts as 75 minutes, 1.25 degrees, and returns as "0115.000N".
// "9959.999N" is held to the pole, and "19000.000W" to -180. An unknown hemisphere letter counts
// as north here, and "12.3  N  " is read as 12 degrees 3 minutes, 12 + 3/60 = 12.05. Unlike the
// two import tables below, this direction refuses none of its fields.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldDegrees,
    testing::Values(FieldCase{"5038.260N", Axis::Latitude, "50.637666667", true},
                    FieldCase{"00138.767W", Axis::Longitude, "-1.646116667", true},
                    FieldCase{"3351.400S", Axis::Latitude, "-33.856666667", true},
                    FieldCase{"15112.900E", Axis::Longitude, "151.215000000", true},
                    FieldCase{"0000.000N", Axis::Latitude, "0.000000000", true},
                    FieldCase{"00000.000W", Axis::Longitude, "0.000000000", true},
                    // 0 degrees south and east are written as the blank record's N and W.
                    FieldCase{"0000.000S", Axis::Latitude, "0.000000000", false},
                    FieldCase{"00000.000E", Axis::Longitude, "0.000000000", false},
                    FieldCase{"8959.999N", Axis::Latitude, "89.999983333", true},
                    FieldCase{"9000.000S", Axis::Latitude, "-90.000000000", true},
                    FieldCase{"17959.999E", Axis::Longitude, "179.999983333", true},
                    // GPX stops short of +180: 180 east is written as -180.
                    FieldCase{"18000.000E", Axis::Longitude, "-180.000000000", false},
                    FieldCase{"18000.000W", Axis::Longitude, "-180.000000000", true},
                    // Fields another program wrote: minutes past 60, beyond
                    // the poles, no hemisphere, blanks in place of digits.
                    FieldCase{"0075.000N", Axis::Latitude, "1.250000000", false},
                    FieldCase{"9959.999N", Axis::Latitude, "90.000000000", false},
                    FieldCase{"5038.260X", Axis::Latitude, "50.637666667", false},
                    FieldCase{"12.3  N  ", Axis::Latitude, "12.050000000", false},
                    FieldCase{"19000.000W", Axis::Longitude, "-180.000000000", false}));

// `field` is the text expected after rounding, so it need not have the same value as `degrees`.
struct DegreesCase {
    const char* degrees;
    Axis axis;
    std::optional<const char*> field;  // none: refused
};

void PrintTo(const DegreesCase& c, std::ostream* out) {
    *out << '"' << c.degrees << '"';
}

class DegreesField : public testing::TestWithParam<DegreesCase> {};

TEST_P(DegreesField, RoundsToAThousandthOfAMinute) {
    const DegreesCase& c = GetParam();
    const auto position = positionOfDegrees(c.degrees, c.axis);
    // An assertion and not an expectation: once both sides agree on having a value, the
    // dereferences below are valid.
    ASSERT_EQ(position.has_value(), c.field.has_value()) << c.degrees;
    if (position) {
        EXPECT_EQ(fieldText(*position, c.axis), *c.field);
    }
}

// 0.3456789 degrees is 20.740734 minutes, which rounds to 20.741. The limit applies to the number
// as written, before rounding: "89.99999999" is accepted and rounds up to 90, while "90.0000001"
// is refused although it would round to 90 as well. "-0.000001" rounds to zero, whose longitude is
// written with W. Blanks around the number and a single plus sign are accepted; a decimal comma,
// an exponent, "nan" and a double sign are not. 180 stays east here, unlike in the export.
INSTANTIATE_TEST_SUITE_P(Degrees, DegreesField,
                         testing::Values(DegreesCase{"12.3456789", Axis::Latitude, "1220.741N"},
                                         DegreesCase{"-12.3456789", Axis::Longitude, "01220.741W"},
                                         DegreesCase{" +50.5 ", Axis::Latitude, "5030.000N"},
                                         DegreesCase{"90", Axis::Latitude, "9000.000N"},
                                         DegreesCase{"-90", Axis::Latitude, "9000.000S"},
                                         DegreesCase{"89.99999999", Axis::Latitude, "9000.000N"},
                                         DegreesCase{"180", Axis::Longitude, "18000.000E"},
                                         DegreesCase{"-180", Axis::Longitude, "18000.000W"},
                                         DegreesCase{"179.9999999", Axis::Longitude, "18000.000E"},
                                         DegreesCase{"-0.000001", Axis::Longitude, "00000.000W"},
                                         DegreesCase{"90.0000001", Axis::Latitude, std::nullopt},
                                         DegreesCase{"-180.000001", Axis::Longitude, std::nullopt},
                                         DegreesCase{"", Axis::Latitude, std::nullopt},
                                         DegreesCase{"12,5", Axis::Latitude, std::nullopt},
                                         DegreesCase{"1e1", Axis::Latitude, std::nullopt},
                                         DegreesCase{"nan", Axis::Latitude, std::nullopt},
                                         DegreesCase{"+-1", Axis::Latitude, std::nullopt},
                                         DegreesCase{"north", Axis::Latitude, std::nullopt}));

// The hemisphere is kept apart from the value, as a sentence carries it, and must suit the axis.
struct NmeaCase {
    const char* value;
    const char* hemisphere;
    Axis axis;
    std::optional<const char*> field;  // none: refused
};

void PrintTo(const NmeaCase& c, std::ostream* out) {
    *out << '"' << c.value << "\" \"" << c.hemisphere << '"';
}

class NmeaPosition : public testing::TestWithParam<NmeaCase> {};

TEST_P(NmeaPosition, ReadsDegreesAndMinutesToAThousandth) {
    const NmeaCase& c = GetParam();
    const auto position = positionOfNmea(c.value, c.hemisphere, c.axis);
    ASSERT_EQ(position.has_value(), c.field.has_value());
    if (position) {
        EXPECT_EQ(fieldText(*position, c.axis), *c.field);
    }
}

// The two digits before the point are minutes and those ahead of them degrees, so "538.2604" is 5
// degrees 38.2604 minutes. A half rounds up: "5038.2605" gives 38.261. Minutes are checked before
// rounding: "5059.9996" passes and carries over to 51 degrees, while "5060.000" is refused. The
// point may be left out, but once there it needs a digit after it. The hemisphere must be the
// capital letter of the right axis.
INSTANTIATE_TEST_SUITE_P(Nmea, NmeaPosition,
                         testing::Values(NmeaCase{"5038.260", "N", Axis::Latitude, "5038.260N"},
                                         NmeaCase{"00138.767", "W", Axis::Longitude, "00138.767W"},
                                         NmeaCase{"3415.25", "S", Axis::Latitude, "3415.250S"},
                                         NmeaCase{"13812.4", "E", Axis::Longitude, "13812.400E"},
                                         NmeaCase{"0538", "N", Axis::Latitude, "0538.000N"},
                                         NmeaCase{"538.2604", "N", Axis::Latitude, "0538.260N"},
                                         NmeaCase{"5038.2605", "N", Axis::Latitude, "5038.261N"},
                                         NmeaCase{"5059.9996", "N", Axis::Latitude, "5100.000N"},
                                         NmeaCase{"9000.000", "S", Axis::Latitude, "9000.000S"},
                                         NmeaCase{"18000.000", "W", Axis::Longitude, "18000.000W"},
                                         // GPX stops short of +180, as for the library's fields.
                                         NmeaCase{"18000.000", "E", Axis::Longitude, "18000.000W"},
                                         NmeaCase{"9000.001", "N", Axis::Latitude, std::nullopt},
                                         NmeaCase{"18000.001", "E", Axis::Longitude, std::nullopt},
                                         NmeaCase{"5060.000", "N", Axis::Latitude, std::nullopt},
                                         NmeaCase{"10000.000", "N", Axis::Latitude, std::nullopt},
                                         NmeaCase{"5038.260", "E", Axis::Latitude, std::nullopt},
                                         NmeaCase{"5038.260", "n", Axis::Latitude, std::nullopt},
                                         NmeaCase{"5038.260", "", Axis::Latitude, std::nullopt},
                                         NmeaCase{"", "N", Axis::Latitude, std::nullopt},
                                         NmeaCase{"5038.", "N", Axis::Latitude, std::nullopt},
                                         NmeaCase{"-5038.260", "N", Axis::Latitude, std::nullopt},
                                         NmeaCase{"50 38.260", "N", Axis::Latitude, std::nullopt},
                                         NmeaCase{"5038.2e1", "N", Axis::Latitude, std::nullopt}));

// Every thousandth of a minute of a degree comes back from its nine decimals.
TEST(DegreesText, RoundsBackForEveryThousandthOfADegree) {
    // Shifted by 179 degrees, the loop covers 178 to 180 degrees in 120,001 steps, both ends
    // included. A step is 1/60,000 of a degree, about 0.0000167, while nine decimals are off by at
    // most 0.0000000005, so rounding must find the same step again. The assertions stop at the
    // first value that fails.
    for (Thousandths t = -PerDegree; t <= PerDegree; ++t) {
        const auto back = positionOfDegrees(degreesText(t + 179 * PerDegree), Axis::Longitude);
        ASSERT_TRUE(back);
        ASSERT_EQ(*back, t + 179 * PerDegree);
    }
}

}  // namespace
}  // namespace exchange
