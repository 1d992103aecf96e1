// The NMEA 0183 form of the upload's sentences: the checksum and line end,
// the waypoint IDs a receiver can take, and routes shared out over
// sentences of at most 82 characters.
#include "transfer/upload_sentences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using transfer::NmeaSentenceLimit;

// Checks the functions that build NMEA text by comparing their results with exact strings, with no
// screen or port involved. This helper supplies a waypoint at a fixed position, so that only
// number and name vary between cases. For routes the sentences are taken apart again: idsCarried
// has framedWithItsChecksum work out each checksum afresh, then gathers the IDs, which must equal
// the list put in, in the same order and with none lost or cut at a sentence boundary.
library::WaypointEntry entry(const char* number, std::string_view name) {
    library::WaypointEntry e;
    e.number.assign(number);
    e.latitude.assign("3415.250S");
    e.longitude.assign("15112.500E");
    e.name.assign(name);
    return e;
}

// Whether the sentence is "$...*hh" CR LF with hh the XOR of what lies
// between "$" and "*".
bool framedWithItsChecksum(const std::string& sentence) {
    // "*hh" and CR LF are the last five characters. Below five this subtraction wraps round, but
    // the size test comes first in the condition, so star is not used as an index then. The
    // shortest frame is "$*00" with CR LF, six characters and star at 1.
    const std::size_t star = sentence.size() - 5;
    if (sentence.size() < 6 || sentence[0] != '$' || sentence[star] != '*' ||
        sentence.substr(star + 3) != "\r\n")
        return false;
    unsigned sum = 0;
    for (std::size_t i = 1; i < star; ++i) sum ^= static_cast<unsigned char>(sentence[i]);
    const std::string hex = sentence.substr(star + 1, 2);
    // strtoul alone would also take lower-case digits, a sign or leading blanks, so the characters
    // are checked first.
    return hex.find_first_not_of("0123456789ABCDEF") == std::string::npos &&
           std::strtoul(hex.c_str(), nullptr, 16) == sum;
}

TEST(NmeaSentence, EndsWithTheXorOfItsContentInUpperCaseHexThenCrLf) {
    struct Case {
        const char* content;
        const char* sentence;
    };
    // The last two are the edges: a single character is its own checksum, "Z" being 5A, and empty
    // content gives 00 in two digits.
    const Case cases[] = {
        {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
         "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"},
        {"GPWPL,4917.16,N,12310.64,W,003", "$GPWPL,4917.16,N,12310.64,W,003*65\r\n"},
        {"Z", "$Z*5A\r\n"},
        {"", "$*00\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(transfer::nmeaSentence(c.content), c.sentence);
}

TEST(NmeaId, IsTheNameMadeSafeOrTheNumberWhereTheNameIsBlank) {
    struct Case {
        const char* name;
        const char* id;
    };
    // Reserved characters turn into blanks before the ends are trimmed, and the number steps in
    // only if nothing is left. "$*, ~" becomes all blanks and so gives 007, while a blank in the
    // middle, as in "A B", stays.
    const Case cases[] = {
        {"NAB TOWER", "NAB TOWER"},
        {"A,B", "A B"},
        {"A*B", "A B"},
        {"A$B", "A B"},
        {"A!B", "A B"},
        {"A\\B", "A B"},
        {"A^B", "A B"},
        {"A~B", "A B"},
        {"A\rB\tC", "A?BoC"},  // controls as the terminal's ASCII stand-ins
        {"A\x1e"
         "B\x7f",
         "A B"},                   // stand-ins that NMEA reserves: ^ and ^
        {"Caf\x82 \xf7", "Cafe"},  // code page 437 beyond ASCII; the last is ~
        {"  SPIT SAND", "SPIT SAND"},
        {"", "007"},
        {"$*, ~", "007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(transfer::nmeaId(entry("007", c.name)), c.id);
    }
}

TEST(NmeaId, HoldsOnlyPrintableAsciiOutsideWhatNmeaReservesForEveryCode) {
    for (int code = 0; code < 256; ++code) {
        // The X on either side keeps the code off the ends, where a blank made from it would be
        // trimmed away unseen.
        const std::string name{'X', static_cast<char>(code), 'X'};
        for (const char c : transfer::nmeaId(entry("001", name))) {
            EXPECT_TRUE(c >= ' ' && c <= '~') << code;
            EXPECT_EQ(std::string_view("$*,!\\^~").find(c), std::string_view::npos) << code;
        }
    }
}

TEST(NmeaWaypoint, CarriesThePositionAndTheIdWithItsChecksum) {
    // The hemisphere letter at the end of each coordinate becomes a field of its own: "3415.250S"
    // is sent as "3415.250,S".
    EXPECT_EQ(transfer::nmeaWaypointSentence(entry("001", "TEST")),
              "$GPWPL,3415.250,S,15112.500,E,TEST*47\r\n");
    library::WaypointEntry blank;
    blank.number.assign("002");
    blank.latitude.assign("0000.000N");
    blank.longitude.assign("00000.000W");
    EXPECT_EQ(transfer::nmeaWaypointSentence(blank), "$GPWPL,0000.000,N,00000.000,W,002*6B\r\n");
}

// The IDs the sentences carry, in order, after checking each sentence's
// frame, length, count and number.
std::vector<std::string> idsCarried(const std::vector<std::string>& sentences) {
    std::vector<std::string> ids;
    for (std::size_t n = 1; n <= sentences.size(); ++n) {
        const std::string& sentence = sentences[n - 1];
        EXPECT_TRUE(framedWithItsChecksum(sentence)) << sentence;
        EXPECT_LE(sentence.size(), NmeaSentenceLimit) << sentence;
        const std::string heading =
            "$GPRTE," + std::to_string(sentences.size()) + "," + std::to_string(n) + ",C,06";
        EXPECT_EQ(sentence.substr(0, heading.size()), heading) << sentence;
        // What remains between the heading and the five closing characters is a run of IDs, each
        // with its comma in front.
        std::string rest = sentence.substr(heading.size(), sentence.size() - heading.size() - 5);
        while (!rest.empty()) {
            // The search starts at 1 to pass the leading comma. In ",SALT MEAD,003" it finds 10,
            // so nine characters are taken and ",003" is left; for the last ID it finds npos,
            // which takes the rest and empties the string.
            const std::size_t next = rest.find(',', 1);
            ids.push_back(rest.substr(1, next == std::string::npos ? next : next - 1));
            rest.erase(0, next);
        }
    }
    return ids;
}

TEST(NmeaRoute, SharesTheIdsOutOverAsManySentencesAsTheyNeed) {
    const std::string longest(18, 'W');
    const std::vector<std::string> fitting = {longest, longest, longest, "ABCD"};
    const std::vector<std::string> overflowing = {longest, longest, longest, "ABCDE"};
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        std::size_t sentences;
    };
    // The heading takes 15 characters, three of the longest IDs with their commas 57, ",ABCD" 5
    // and the ending 5: 82 in all, so one letter more needs a second sentence. A fourth long ID
    // never fits, hence 7 sentences for twenty and 14 for forty.
    const Case cases[] = {
        {"one waypoint", {"SALT MEAD"}, 1},
        {"exactly 82 characters", fitting, 1},
        {"one character more", overflowing, 2},
        {"twenty of the longest names", std::vector<std::string>(20, longest), 7},
        {"sentences counted in two digits", std::vector<std::string>(40, longest), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sentences = transfer::nmeaRouteSentences("C", "06", c.ids);
        EXPECT_EQ(sentences.size(), c.sentences);
        EXPECT_EQ(idsCarried(sentences), c.ids);
    }
    EXPECT_EQ(transfer::nmeaRouteSentences("C", "06", fitting)[0].size(), NmeaSentenceLimit);
    EXPECT_EQ(transfer::nmeaRouteSentences("C", "06", {"SALT MEAD"})[0],
              "$GPRTE,1,1,C,06,SALT MEAD*1A\r\n");
}

}  // namespace
