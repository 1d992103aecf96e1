// The transfer's sentence reader: what a receiver's or a plotter's WPL and
// RTE lines give, checksummed or not, from any talker, amid other
// sentences; routes in several parts and sent again; and the refusals.
#include "exchange/transfer_sentences.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"

namespace exchange {
namespace {

// The line with its checksum, as a sender that checksums writes it.
std::string summed(const std::string& sentence) {
    unsigned sum = 0;
    // Starts after the dollar sign, which the checksum leaves out. An XOR of bytes stays within 0
    // to 255, so two hex digits hold it.
    for (std::size_t at = 1; at < sentence.size(); ++at)
        sum ^= static_cast<unsigned char>(sentence[at]);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X", sum);
    return sentence + tail;
}

// One row of the table: the lines go in order into a fresh reader, and its waypoints, routes and
// refusal count must then match the rest of the row exactly, list order included.
struct Case {
    const char* what;
    std::vector<std::string> lines;
    // "NAME lat lon" for each waypoint, "ID: A B C" for each route.
    std::vector<std::string> waypoints;
    std::vector<std::string> routes;
    int refused;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its title instead
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << testing_support::caseName(c.what);
}

// Flattens the waypoints to text so that a whole list compares at once and a mismatch prints
// readably. Coordinates are whole thousandths of a minute, south and west negative: 3415.250,S is
// 34 * 60 + 15.250 = 2055.250 minutes, so -2055250.
std::vector<std::string> waypointsOf(const Received& received) {
    std::vector<std::string> texts;
    for (const ReceivedWaypoint& w : received.waypoints)
        texts.push_back(w.name + " " + std::to_string(w.latitude) + " " +
                        std::to_string(w.longitude));
    return texts;
}

std::vector<std::string> routesOf(const Received& received) {
    std::vector<std::string> texts;
    for (const ReceivedRoute& r : received.routes) {
        std::string text = r.id + ":";
        for (const std::string& point : r.points) text += " " + point;
        texts.push_back(text);
    }
    return texts;
}

// The rows pin list order too: a waypoint or route sent again keeps its place with its new content
// (A stays before B, R1 before R2), while new routes are listed as their sets complete, so R2
// comes first when R1 started earlier but ended later. In the row of missing parts only 3,1 is
// taken: 3,3 skips a part and ends the set, so the 3,2 after it is refused as well.
const Case Cases[] = {
    {"TERNO's classic upload: no checksum",
     {"$GPWPL,3415.250,S,15112.500,E,001", "$GPWPL,0000.000,N,00000.000,W,002"},
     {"001 -2055250 9072500", "002 0 0"},
     {},
     0},
    {"a checksum, upper or lower case hex",
     {summed("$GPWPL,5038.260,N,00138.767,W,NAB"), "$GPWPL,5038.260,N,00138.767,W,LOWER*1c"},
     {"NAB 3038260 -98767", "LOWER 3038260 -98767"},
     {},
     0},
    {"a wrong checksum is refused",
     {"$GPWPL,5038.260,N,00138.767,W,NAB*00", "$GPWPL,5038.260,N,00138.767,W,NAB*4",
      "$GPWPL,1,N,1,E,X*ZZ"},
     {},
     {},
     3},
    {"other talkers",
     {summed("$GNWPL,0100.000,N,00200.000,E,GN"), summed("$IIWPL,0100.000,S,00200.000,W,II"),
      "$ECWPL,0100.000,N,00200.000,E,EC"},
     {"GN 60000 120000", "II -60000 -120000", "EC 60000 120000"},
     {},
     0},
    {"other sentences and noise are passed over, not refused",
     {summed("$GPRMC,120000,A,5038.260,N,00138.767,W,0.0,0.0,010127,,"),
      "$GPGGA,120000,5038.260,N,00138.767,W,1,08,1.0,10,M,,,,", "$PGRMZ,10,f", "garbage", "$GPWP",
      ""},
     {},
     {},
     0},
    {"noise before the sentence's start, blanks after it",
     {"\x7f\xff$GPWPL,0000.500,N,00000.500,E,X  "},
     {"X 500 500"},
     {},
     0},
    {"finer minutes round to thousandths; a waypoint sent again moves",
     {"$GPWPL,5038.2605,N,00138.76749,W,A", "$GPWPL,0000.000,N,00000.000,E,B",
      "$GPWPL,0001.000,N,00000.000,E,A"},
     {"A 1000 0", "B 0 0"},
     {},
     0},
    {"waypoints that cannot be read are refused",
     {"$GPWPL,5060.000,N,00138.767,W,MINUTES", "$GPWPL,9100.000,N,00138.767,W,POLE",
      "$GPWPL,5038.260,E,00138.767,W,LETTER", "$GPWPL,50a8.260,N,00138.767,W,DIGIT",
      "$GPWPL,5038.260,N,00138.767,W", "$GPWPL,5038.260,N,18000.001,E,FAR",
      "$GPWPL,5038.260,N,00138.767,W,CTRL\x01"},
     {},
     {},
     7},
    {"a route in three parts, names in order",
     {summed("$GPRTE,3,1,c,HOME,A,B"), summed("$GPRTE,3,2,c,HOME,C"),
      summed("$GPRTE,3,3,c,HOME,D,E")},
     {},
     {"HOME: A B C D E"},
     0},
    {"TERNO's route: the whole set once per waypoint gives one route",
     {"$GPRTE,1,1,C,01,001,002,003", "$GPRTE,1,1,C,01,001,002,003", "$GPRTE,1,1,C,01,001,002,003"},
     {},
     {"01: 001 002 003"},
     0},
    {"TERNO's longest route: twenty points in 95 characters",
     {"$GPRTE,1,1,C,99,001,002,003,004,005,006,007,008,009,010,011,012,013,014,015,016,017,018,019,"
      "020"},
     {},
     {"99: 001 002 003 004 005 006 007 008 009 010 011 012 013 014 015 016 017 018 019 020"},
     0},
    {"a set sent again replaces the route of its id, others stay",
     {"$GPRTE,2,1,c,R1,A", "$GPRTE,2,2,c,R1,B", "$GPRTE,1,1,w,R2,X", "$GPRTE,2,1,c,R1,C",
      "$GPRTE,2,2,c,R1,D"},
     {},
     {"R1: C D", "R2: X"},
     0},
    {"interleaved sets of two routes",
     {"$GPRTE,2,1,c,R1,A", "$GPRTE,2,1,c,R2,X", "$GPRTE,2,2,c,R2,Y", "$GPRTE,2,2,c,R1,B"},
     {},
     {"R2: X Y", "R1: A B"},
     0},
    {"a part without the ones before it is refused; the set is not complete",
     {"$GPRTE,3,2,c,R1,B", "$GPRTE,3,1,c,R1,A", "$GPRTE,3,3,c,R1,C", "$GPRTE,3,2,c,R1,B"},
     {},
     {},
     3},
    {"route parts that cannot be read are refused",
     {"$GPRTE,0,1,c,R,A", "$GPRTE,1,2,c,R,A", "$GPRTE,1,1,x,R,A", "$GPRTE,1,1,c",
      "$GPRTE,one,1,c,R,A"},
     {},
     {},
     5},
};

class SentenceCases : public testing::TestWithParam<Case> {};

TEST_P(SentenceCases, Read) {
    const Case& c = GetParam();
    TransferSentences sentences;
    for (const std::string& line : c.lines) sentences.take(line);
    // Expectations rather than assertions, so a wrong waypoint list does not hide what the routes
    // and the count came to.
    EXPECT_EQ(waypointsOf(sentences.received()), c.waypoints);
    EXPECT_EQ(routesOf(sentences.received()), c.routes);
    EXPECT_EQ(sentences.received().refused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(Table, SentenceCases, testing::ValuesIn(Cases));

TEST(TransferSentences, SaysWhichLinesWereTransferSentences) {
    TransferSentences sentences;
    EXPECT_TRUE(sentences.take("$GPWPL,0000.000,N,00000.000,W,A"));
    // The checksum of this text is 18, not 00: the line is refused, yet take still returns true,
    // since its answer tells the kind of sentence and not whether it could be used.
    EXPECT_TRUE(sentences.take("$GPWPL,0000.000,N,00000.000,W,A*00"));
    EXPECT_FALSE(sentences.take("$GPRMC,120000,V,,,,,,,010127,,"));
    EXPECT_FALSE(sentences.take("noise"));
}

// Byte 82 is e acute in code page 437, and C3 A9 is the same letter in UTF-8, so both lines name
// one waypoint: the second replaces the first, and the name is held in UTF-8.
TEST(TransferSentences, NamesNotUtf8AreTakenAsCodePage437) {
    TransferSentences sentences;
    sentences.take("$GPWPL,0000.000,N,00000.000,W,CAF\x82");
    sentences.take("$GPWPL,0000.000,N,00000.000,W,CAF\xc3\xa9");
    // An assertion, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(sentences.received().waypoints.size(), 1u);
    EXPECT_EQ(sentences.received().waypoints[0].name, "CAF\xc3\xa9");
}

TEST(TransferSentences, SummaryCountsInWords) {
    Received received;
    EXPECT_EQ(receivedSummary(received), "0 waypoints, 0 routes, 0 refused");
    // The summary needs only the sizes, so default entries will do. A count of 1 takes the
    // singular, 0 and 2 the plural, and "refused" reads the same for 0 and 1.
    received.waypoints.resize(1);
    received.routes.resize(2);
    received.refused = 1;
    EXPECT_EQ(receivedSummary(received), "1 waypoint, 2 routes, 1 refused");
}

}  // namespace
}  // namespace exchange
