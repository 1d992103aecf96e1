// Recognition of candidate headers and the field sequences of the ten
// sentence types, without a port: fields come from a list.
#include "monitor/sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using monitor::LogValues;
using monitor::MonitorMode;
using monitor::SentenceType;
using monitor::SentenceValues;

// The fields of a sentence after its header, as the field reader gives them.
std::vector<std::string> fieldsOf(const std::string& body) {
    // Splits at commas only, so a checksum stays attached to the last field, as in "W*71". Empty
    // fields are kept because their positions count: "A,,B" gives three fields.
    std::vector<std::string> fields;
    std::string field;
    for (char c : body) {
        if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it and is added here. A body that ends in a comma
    // therefore gets an empty last field, and an empty body gives one empty field.
    fields.push_back(field);
    return fields;
}

// Stands in for the port. After a read, next tells how many fields the code under test has
// consumed, which the tests compare with the expected count.
struct Stream {
    std::vector<std::string> fields;
    std::size_t next = 0;
    monitor::FieldReader reader() {
        // The reader keeps a pointer to this Stream, so the Stream must outlive it and stay where
        // it is. Past the end it returns "NEXT" without advancing, so next never exceeds the
        // number of fields, and a value read too far shows up as that text.
        return [this] { return next < fields.size() ? fields[next++] : std::string("NEXT"); };
    }
};

TEST(MonitorSentences, RecognitionByTheLastThreeCharacters) {
    struct Case {
        const char* header;
        MonitorMode mode;
        SentenceType expected;
    };
    // The characters before the last three don't matter, so a damaged or absent talker still
    // matches. Fewer than three characters match nothing, and a trailing space spoils the match
    // because the last three are then "LL ". GLL is the one type here that both modes accept; the
    // others give None in the mode that doesn't use them.
    const Case cases[] = {
        {"$GPGLL", MonitorMode::Navigation, SentenceType::Gll},
        {"$GPGLL", MonitorMode::Gps, SentenceType::Gll},
        {"$LCVTG", MonitorMode::Navigation, SentenceType::Vtg},
        {"$IIXTE", MonitorMode::Navigation, SentenceType::Xte},
        {"$GPBWR", MonitorMode::Navigation, SentenceType::Bwr},
        {"#*xRMC", MonitorMode::Gps, SentenceType::Rmc},  // damaged talker
        {"$GNGGA", MonitorMode::Gps, SentenceType::Gga},
        {"$GPGSV", MonitorMode::Gps, SentenceType::Gsv},
        {"$GPGSA", MonitorMode::Gps, SentenceType::Gsa},
        {"$GPRMB", MonitorMode::Gps, SentenceType::Rmb},
        {"GLL", MonitorMode::Gps, SentenceType::Gll},
        {"LL", MonitorMode::Gps, SentenceType::None},
        {"", MonitorMode::Navigation, SentenceType::None},
        {"$GPgll", MonitorMode::Navigation, SentenceType::None},  // lower case
        {"$GPRMC", MonitorMode::Navigation, SentenceType::None},  // the other mode's
        {"$GPGGA", MonitorMode::Navigation, SentenceType::None},
        {"$GPRMB", MonitorMode::Navigation, SentenceType::None},
        {"$GPBWC", MonitorMode::Gps, SentenceType::None},
        {"$GPVTG", MonitorMode::Gps, SentenceType::None},
        {"$GPXTE", MonitorMode::Gps, SentenceType::None},
        {"$GPGLL ", MonitorMode::Gps, SentenceType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(monitor::recogniseSentence(c.header, c.mode), c.expected);
    }
}

// Whatever came before it: a boat's multiplexer puts AIS, depth and wind
// sentences of any length between the navigation ones.
TEST(MonitorSentences, BwcIsTestedAtEveryHeaderInNavigationMode) {
    for (const char* before : {"$GPGLL", "!AIVDM", "$IIXXX", "$GPBWC"}) {
        SCOPED_TRACE(before);
        // The result is dropped: the call is made only so that another header has gone before. A
        // BWC must be recognised whatever that was, even another BWC.
        monitor::recogniseSentence(before, MonitorMode::Navigation);
        EXPECT_EQ(monitor::recogniseSentence("$GPBWC", MonitorMode::Navigation), SentenceType::Bwc);
    }
    EXPECT_EQ(monitor::recogniseSentence("$GPBWC", MonitorMode::Gps), SentenceType::None);
}

using Member = std::string SentenceValues::*;
using LogMember = std::string LogValues::*;

// One sentence and what reading it must leave behind. Pointers to members let a row name just the
// strings it cares about, in the pass values and in the log values; strings not named are not
// checked.
struct FieldCase {
    SentenceType type;
    const char* body;  // the fields after the header
    std::vector<std::pair<Member, const char*>> values;
    std::vector<std::pair<LogMember, const char*>> log;
    // How many fields must be taken from the stream, which can be fewer than the body has. Reading
    // too many would eat into the next sentence.
    std::size_t reads;
};

TEST(MonitorSentences, FieldSequences) {
    using S = SentenceValues;
    using L = LogValues;
    // Reading stops at the last field needed: the VTG has eight fields but five are read, and the
    // GSA's seventeenth is left. A GSV varies in length: three fields, then groups of four per
    // satellite, then perhaps a signal. So 3 + 16 = 19 fields leave the signal empty, while 3 + 8
    // + 1 = 12 give signal "1". The BWR row expects an empty utcTime although its sentence carries
    // a time: only the BWC stores it.
    const FieldCase cases[] = {
        {SentenceType::Bwc,
         "225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A*2C",
         {{&S::utcTime, "225444"},
          {&S::bwcBearingTrue, "051.9"},
          {&S::bwcBearingMag, "031.6"},
          {&S::bwcDistance, "001.3"},
          {&S::destinationId, "004"}},
         {},
         13},
        {SentenceType::Bwr,
         "225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A",
         {{&S::utcTime, ""},
          {&S::bwrBearingTrue, "051.9"},
          {&S::bwrBearingMag, "031.6"},
          {&S::bwrDistance, "001.3"},
          {&S::destinationId, "004"}},
         {},
         13},
        {SentenceType::Vtg,
         "054.7,T,034.4,M,005.5,N,010.2,K",
         {{&S::courseTrue, "054.7"}, {&S::courseMag, "034.4"}, {&S::speedKnots, "005.5"}},
         {},
         5},
        {SentenceType::Rmc,
         "123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
         {{&S::utcTime, "123519"},
          {&S::speedKnots, "022.4"},
          {&S::courseTrue, "084.4"},
          {&S::utcDate, "230394"},
          {&S::magVariation, "003.1"},
          {&S::magVariationDir, "W"}},
         {{&L::speed, "022.4"},
          {&L::course, "084.4"},
          {&L::magVariation, "003.1"},
          {&L::magVariationDir, "W"}},
         11},
        {SentenceType::Gll,
         "4916.45,N,12311.12,W*71",
         {{&S::gllLatitude, "4916.45"},
          {&S::gllLatHemisphere, "N"},
          {&S::gllLongitude, "12311.12"},
          {&S::gllLonHemisphere, "W"}},
         {{&L::latitude, "4916.45"},
          {&L::latHemisphere, "N"},
          {&L::longitude, "12311.12"},
          {&L::lonHemisphere, "W"}},
         4},
        {SentenceType::Gga,
         "123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
         {{&S::fixQuality, "1"}, {&S::satellitesInUse, "08"}},
         {{&L::fixType, "1"}, {&L::satellitesInUse, "08"}},
         7},
        {SentenceType::Gsv,
         "2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75",
         {{&S::gsvMessageNumber, "1"}, {&S::satellitesInView, "08"}, {&S::gsvSignal, ""}},
         {},
         19},
        {SentenceType::Gsv,
         "3,3,10,83,52,346,29,84,05,307,,1*72",
         {{&S::gsvMessageNumber, "3"}, {&S::satellitesInView, "10"}, {&S::gsvSignal, "1"}},
         {},
         12},
        {SentenceType::Gsv, "1,1,00*79", {{&S::satellitesInView, "00"}}, {}, 3},
        {SentenceType::Gsa,
         "A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39",
         {{&S::pdop, "2.5"}, {&S::hdop, "1.3"}},
         {{&L::pdop, "2.5"}, {&L::hdop, "1.3"}},
         16},
        {SentenceType::Rmb,
         "A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
         {{&S::xteStatus, "A"},
          {&S::xteMagnitude, "0.66"},
          {&S::steerDirection, "L"},
          {&S::destinationId, "004"},
          {&S::bwrDistance, "001.3"},
          {&S::bwrBearingTrue, "052.5"},
          {&S::closingVelocity, "000.5"}},
         {{&L::xte, "0.66"},
          {&L::trackSide, "RightOfTrack"},
          {&L::destinationId, "004"},
          {&L::range, "001.3"},
          {&L::bearing, "052.5"},
          {&L::closingVelocity, "000.5"}},
         12},
        {SentenceType::Xte,
         "A,A,0.25,L,N*6F",
         {{&S::xteStatus, "A"}, {&S::xteMagnitude, "0.25"}, {&S::steerDirection, "L"}},
         {},
         5},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.body);
        Stream stream{fieldsOf(c.body)};
        // Fresh for each case, so an expected empty string means that the sentence did not write
        // the value, or wrote nothing into it.
        SentenceValues values;
        LogValues log;
        monitor::readSentence(c.type, stream.reader(), values, log);
        EXPECT_EQ(stream.next, c.reads);
        for (const auto& [member, text] : c.values) EXPECT_EQ(values.*member, text);
        for (const auto& [member, text] : c.log) EXPECT_EQ(log.*member, text);
    }
}

// The count of thirteen is fixed for a BWC. This body has twelve fields, so the header added
// behind it is read as the thirteenth and is gone for the caller. The destination still comes from
// the twelfth, without its checksum.
TEST(MonitorSentences, ATwelveFieldBwcTakesTheNextHeaderAsItsThirteenth) {
    Stream stream{fieldsOf("225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004*2C")};
    stream.fields.push_back("$GPGLL");
    SentenceValues values;
    LogValues log;
    monitor::readSentence(SentenceType::Bwc, stream.reader(), values, log);
    EXPECT_EQ(values.destinationId, "004");
    EXPECT_EQ(stream.next, stream.fields.size());
}

TEST(MonitorSentences, TrackSideFollowsTheSteerDirection) {
    // The side is the opposite of the direction to steer: left means the boat is right of the
    // track. "LeftOfTrack " has a trailing space, which makes both texts twelve characters long.
    // An empty direction empties the side, and an unknown one leaves it alone.
    const std::pair<const char*, const char*> cases[] = {
        {"L", "RightOfTrack"}, {"R", "LeftOfTrack "}, {"", ""}, {"X", "kept"}};
    for (const auto& [direction, side] : cases) {
        SCOPED_TRACE(direction);
        // The commas after the direction supply empty fields for the rest of the RMB.
        Stream stream{fieldsOf(std::string("A,0.1,") + direction + ",,,,,,,,,")};
        SentenceValues values;
        LogValues log;
        // Set beforehand so that a side left alone ("kept") can be told from one that was emptied.
        log.trackSide = "kept";
        monitor::readSentence(SentenceType::Rmb, stream.reader(), values, log);
        EXPECT_EQ(log.trackSide, side);
    }
}

// Without a fix the wait reads six fields and copies nothing; the GGA that
// ends it is read and copied as any other.
TEST(MonitorSentences, TheNoFixWaitsGga) {
    struct Case {
        const char* body;
        std::size_t reads;
        const char* fixQuality;
        const char* satellitesInUse;
        const char* loggedFixType;
        const char* loggedSatellitesInUse;
    };
    // Both bodies have the fix quality as their sixth field. With "0" reading ends there, and the
    // "08" behind it stays in the stream. With "1" the seventh field is read too, and both values
    // reach the log; the "0.9" is left.
    const Case cases[] = {
        {"123519,4807.038,N,01131.000,E,0,08", 6, "0", "05", "0", ""},
        {"123519,4807.038,N,01131.000,E,1,08,0.9", 7, "1", "08", "1", "08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Stream stream{fieldsOf(c.body)};
        SentenceValues values;
        LogValues log;
        // Old values that a sentence without a fix must not disturb: "05" has to survive the first
        // case and become "08" in the second. The fix quality itself is stored in the pass values
        // either way.
        values.satellitesInUse = "05";
        log.fixType = "0";
        monitor::readNoFixGga(stream.reader(), values, log);
        EXPECT_EQ(stream.next, c.reads);
        EXPECT_EQ(values.fixQuality, c.fixQuality);
        EXPECT_EQ(values.satellitesInUse, c.satellitesInUse);
        EXPECT_EQ(log.fixType, c.loggedFixType);
        EXPECT_EQ(log.satellitesInUse, c.loggedSatellitesInUse);
    }
}

// The checksum goes from every value that carries it, and only the
// checksum: a star followed by at most two hexadecimal digits.
TEST(MonitorSentences, ValuesAreKeptWithoutTheChecksum) {
    // The digits may be missing or in lower case, so "W*" and "A*2c" both lose their ending. Three
    // digits or letters beyond F are no checksum, and the text stays whole. In "a*b*" only the
    // last star goes, since the first is followed by more than digits.
    const std::pair<const char*, const char*> cases[] = {
        {"00*79", "00"}, {"W*6A", "W"}, {"A*2c", "A"},   {"*47", ""},      {"W*", "W"},
        {"1*7", "1"},    {"W", "W"},    {"a*b*", "a*b"}, {"X*ZZ", "X*ZZ"}, {"V*123", "V*123"}};
    for (const auto& [field, kept] : cases) EXPECT_EQ(monitor::withoutChecksum(field), kept);
}

// Where a line has no checksum, the GSV's last field runs into the next
// sentence: its header goes back to the reader.
TEST(MonitorSentences, AGsvWithoutChecksumHandsOnTheNextHeader) {
    struct Case {
        const char* body;
        const char* nextHeader;
        const char* signal;
        int extraFields;
    };
    // The field holding the header comes back whole, with whatever ran into it, as in "46$GPGLL";
    // that is enough because recognition looks at the last three characters. The extra fields are
    // those after the first three, without the one handed back unless it also gave the signal. In
    // the first case eight satellite fields and the signal make 9; in the second 01, 40 and 083
    // make 3; in the last, four satellite fields make 4.
    const Case cases[] = {
        {"1,1,02,01,40,083,46,02,17,308,41,1,$GPGLL", "$GPGLL", "1", 9},
        {"1,1,01,01,40,083,46$GPGLL", "46$GPGLL", "", 3},
        {"1,1,01,01,40,083,46*7A$GPGLL", "46*7A$GPGLL", "", 3},
        {"1,1,01,01,40,083,46,8*7A$GPGLL", "8*7A$GPGLL", "8", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Stream stream{fieldsOf(c.body)};
        SentenceValues values;
        LogValues log;
        const auto tail = monitor::readSentence(SentenceType::Gsv, stream.reader(), values, log);
        // "none" stands for no header handed on, so a missing one fails the comparison instead of
        // being read from an empty optional.
        EXPECT_EQ(tail.nextHeader.value_or("none"), c.nextHeader);
        EXPECT_EQ(values.gsvSignal, c.signal);
        EXPECT_EQ(tail.extraFields, c.extraFields);
        // The header has left the stream, so nextHeader is the only way the caller can still get
        // it.
        EXPECT_EQ(stream.next, stream.fields.size());
    }
}

TEST(MonitorSentences, EmptyingPassAndLogValues) {
    SentenceValues values;
    LogValues log;
    // Marks thirteen values that the end of a pass must empty and five that must outlast it, so
    // that both groups can be checked.
    for (auto* text :
         {&values.bwcBearingTrue, &values.bwcBearingMag, &values.bwcDistance,
          &values.bwrBearingTrue, &values.bwrBearingMag, &values.bwrDistance, &values.courseTrue,
          &values.courseMag, &values.speedKnots, &values.gllLatitude, &values.gllLatHemisphere,
          &values.gllLongitude, &values.gllLonHemisphere, &values.utcTime, &values.utcDate,
          &values.destinationId, &values.fixQuality, &values.pdop})
        *text = "x";
    monitor::emptyPassValues(values);
    // The joined text is empty only if every part is, so one comparison covers all thirteen.
    EXPECT_EQ(values.bwcBearingTrue + values.bwcBearingMag + values.bwcDistance +
                  values.bwrBearingTrue + values.bwrBearingMag + values.bwrDistance +
                  values.courseTrue + values.courseMag + values.speedKnots + values.gllLatitude +
                  values.gllLatHemisphere + values.gllLongitude + values.gllLonHemisphere,
              "");
    // Time, date, destination, fix quality and PDOP carry over to the next pass. The check further
    // down that time and date get emptied relies on their still being set here.
    EXPECT_EQ(
        values.utcTime + values.utcDate + values.destinationId + values.fixQuality + values.pdop,
        "xxxxx");

    log.fixType = "1";
    log.speed = log.latitude = log.trackSide = log.waypointName = log.hdop = "y";
    // Works on both structures: it empties the log texts but keeps the fix type, and among the
    // pass values it empties the time and date but not the destination.
    monitor::emptyLogValues(log, values);
    EXPECT_EQ(log.fixType, "1");
    EXPECT_EQ(log.speed + log.latitude + log.trackSide + log.waypointName + log.hdop, "");
    EXPECT_EQ(values.utcTime + values.utcDate, "");
    EXPECT_EQ(values.destinationId, "x");
}

}  // namespace
