// The comma-field reader under the file and the serial rules: edge cases as
// a table, then whole receiver logs and a library file.
#include "devices/receivers/field_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/flow/failure.h"
#include "library/waypoint_table.h"
#include "support/nmea_logs.h"
#include "support/raised_failure.h"
#include "support/rule_bytes.h"

namespace {

using devices::FieldRules;

using testing_support::WouldWait;

// How the reads after the expected fields end.
enum class Ending { PastEnd, Waits, TooLong };

// One row of the table: the reader must return exactly these fields from the input, in order, and
// the read after them must end as given. A serial row ends its last field with a comma or a
// carriage return, because a serial source that runs out raises WouldWait instead of ending the
// field. A file row may leave its last field open, since the end of the file closes it.
struct Case {
    const char* what;
    std::string input;
    FieldRules rules;
    std::vector<std::string> fields;
    Ending ending;
};

// The length is passed along because a string built from the bare pointer would stop at the first
// NUL, the very byte these rows test. It counts the NUL: a, NUL, b and comma make 4.
std::string bytes(const char* text, std::size_t length) {
    return std::string(text, length);
}

// The longest field that is read and the first that fails. Both must stand before the table, since
// objects at this level are initialized in the order they are written and the rows copy them.
const std::string Long17000(17000, 'x');
const std::string Long17001(17001, 'x');

// The limit counts the characters a read takes in, not just those it keeps: blanks before a field,
// dropped NULs and blanks after a closing quote all use it up. So 16997 blanks and abc make 17000
// and are read, while 16998 blanks and abc make 17001 and fail. Without that count, a port sending
// nothing but dropped bytes would hold a read without end.
const Case Cases[] = {
    // Serial rules.
    {"a serial read returns at the carriage return",
     "1234.56\r",
     FieldRules::Serial,
     {"1234.56"},
     Ending::Waits},
    {"the next serial read drops the line feed",
     "1234.56\r\n$GPGLL,",
     FieldRules::Serial,
     {"1234.56", "$GPGLL"},
     Ending::Waits},
    {"two commas make an empty field", "a,,b,", FieldRules::Serial, {"a", "", "b"}, Ending::Waits},
    {"a line feed inside a serial field is dropped",
     "a\nb,",
     FieldRules::Serial,
     {"ab"},
     Ending::Waits},
    {"a carriage return after line feeds is dropped",
     "a\n\n\rb,",
     FieldRules::Serial,
     {"ab"},
     Ending::Waits},
    {"a NUL is dropped", bytes("a\0b,", 4), FieldRules::Serial, {"ab"}, Ending::Waits},
    {"Ctrl+Z is data on a serial port",
     "a\x1a,b\r",
     FieldRules::Serial,
     {"a\x1a", "b"},
     Ending::Waits},
    {"a quoted serial field ends at its carriage return",
     "\"q,r\"\r",
     FieldRules::Serial,
     {"q,r"},
     Ending::Waits},
    {"blanks after a closing quote are skipped",
     "\"q\"   ,r,",
     FieldRules::Serial,
     {"q", "r"},
     Ending::Waits},
    {"a leading tab is trimmed, a trailing one kept",
     "\tab\t  ,",
     FieldRules::Serial,
     {"ab\t"},
     Ending::Waits},

    // File rules.
    {"blanks before the comma are removed",
     "abc   ,def\r\n",
     FieldRules::File,
     {"abc", "def"},
     Ending::PastEnd},
    {"blanks before a field are skipped",
     "   abc,   def\r\n",
     FieldRules::File,
     {"abc", "def"},
     Ending::PastEnd},
    {"a NUL inside a file field is dropped",
     bytes("ab\0c,d\r\n", 8),
     FieldRules::File,
     {"abc", "d"},
     Ending::PastEnd},
    {"a quoted field runs across a carriage return",
     "\"a\r\nb\",c\r\n",
     FieldRules::File,
     {"a\r\nb", "c"},
     Ending::PastEnd},
    {"a quoted field keeps its blanks and tabs",
     "\" \tq \",r\r\n",
     FieldRules::File,
     {" \tq ", "r"},
     Ending::PastEnd},
    {"a character after a closing quote starts the next field",
     "\"ab\"  x,y\r\n",
     FieldRules::File,
     {"ab", "x", "y"},
     Ending::PastEnd},
    {"a quoted field ends at CR LF",
     "\"ab\"\r\nc\r\n",
     FieldRules::File,
     {"ab", "c"},
     Ending::PastEnd},
    {"an unclosed quote ends at the end of the file",
     "\"abc",
     FieldRules::File,
     {"abc"},
     Ending::PastEnd},
    {"Ctrl+Z ends the data", "a,b\x1a,c\r\n", FieldRules::File, {"a", "b"}, Ending::PastEnd},
    {"Ctrl+Z after a line end ends the data",
     "a\r\n\x1a"
     "b\r\n",
     FieldRules::File,
     {"a"},
     Ending::PastEnd},
    {"the end of the file ends a field", "a,b", FieldRules::File, {"a", "b"}, Ending::PastEnd},
    {"blanks alone are no field", "a\r\n   ", FieldRules::File, {"a"}, Ending::PastEnd},
    {"an empty file has no field", "", FieldRules::File, {}, Ending::PastEnd},
    {"a trailing tab stays", "ab\t ,c\r\n", FieldRules::File, {"ab\t", "c"}, Ending::PastEnd},
    {"leading tabs are removed", "\t\tab,c\r\n", FieldRules::File, {"ab", "c"}, Ending::PastEnd},
    {"a blank CR LF line is an empty field",
     "a\r\n\r\nb\r\n",
     FieldRules::File,
     {"a", "", "b"},
     Ending::PastEnd},
    {"a lone carriage return ends a line", "a\rb\r", FieldRules::File, {"a", "b"}, Ending::PastEnd},
    {"lines ended by a bare line feed",
     "a,b\nc,d\n",
     FieldRules::File,
     {"a", "b", "c", "d"},
     Ending::PastEnd},
    {"a blank line-feed line is an empty field",
     "a\n\nb\n",
     FieldRules::File,
     {"a", "", "b"},
     Ending::PastEnd},
    {"a quoted field ends at a bare line feed",
     "\"ab\"\nc\n",
     FieldRules::File,
     {"ab", "c"},
     Ending::PastEnd},

    // The field length limit.
    {"a field of 17000 characters is read",
     Long17000 + "\r\n",
     FieldRules::File,
     {Long17000},
     Ending::PastEnd},
    {"a field of 17001 characters fails",
     Long17001 + "\r\n",
     FieldRules::File,
     {},
     Ending::TooLong},
    {"a serial line of nothing but NULs fails at the limit",
     std::string(17001, '\0'),
     FieldRules::Serial,
     {},
     Ending::TooLong},
    {"a serial line of nothing but LF CR pairs fails at the limit",
     [] {
         std::string pairs;
         // 8500 pairs would make exactly 17000 bytes, still within the limit; one pair more makes
         // 17002 and crosses it.
         for (int i = 0; i < 8501; ++i) pairs += "\n\r";
         return pairs;
     }(),
     FieldRules::Serial,
     {},
     Ending::TooLong},
    {"a quoted field of 17001 characters fails",
     "\"" + Long17001 + "\"",
     FieldRules::File,
     {},
     Ending::TooLong},
    {"a serial field without an end fails at the limit",
     Long17001,
     FieldRules::Serial,
     {},
     Ending::TooLong},
    {"a flood of blanks fails at the limit",
     std::string(17001, ' '),
     FieldRules::Serial,
     {},
     Ending::TooLong},
    {"a field behind blanks reads up to the limit",
     std::string(16997, ' ') + "abc,",
     FieldRules::Serial,
     {"abc"},
     Ending::Waits},
    {"a field behind blanks fails beyond the limit",
     std::string(16998, ' ') + "abc,",
     FieldRules::Serial,
     {},
     Ending::TooLong},
    {"blanks after a closing quote count towards its limit",
     "\"q\"" + std::string(17001, ' '),
     FieldRules::Serial,
     {},
     Ending::TooLong},
};

// Test names and failure messages say the case's place in the table, not its
// bytes: its description is too long for a test name.
void PrintTo(const Case& c, std::ostream* out) {
    // GoogleTest hands over a copy of the row, so its address says nothing about its place and the
    // description is looked up instead. Descriptions must therefore differ from each other, or a
    // row would be printed with the number of an earlier one. Numbers start at 0.
    const auto at = std::find_if(std::begin(Cases), std::end(Cases), [&c](const Case& entry) {
        return std::string_view(entry.what) == c.what;
    });
    *out << "Case" << at - std::begin(Cases);
}

class FieldReaderCases : public ::testing::TestWithParam<Case> {};

// Rows that end in TooLong list no fields, so their very first read is the one that must fail.
TEST_P(FieldReaderCases, ReadsTheFieldsThenEndsAsExpected) {
    const Case& c = GetParam();
    // The last argument comes back as the operation of a failure, which is checked below.
    testing_support::RuleBytes source(c.input, c.rules, "read TEST");
    // This also shows that the reader does not look ahead: if it wanted one more byte after the
    // carriage return of the first serial row, this read would raise WouldWait instead of
    // returning 1234.56.
    for (const auto& expected : c.fields) EXPECT_EQ(devices::readField(source, c.rules), expected);
    switch (c.ending) {
        case Ending::Waits:
            EXPECT_THROW(devices::readField(source, c.rules), WouldWait);
            break;
        case Ending::PastEnd:
        case Ending::TooLong:
            // This variable has no braces of its own, which compiles because no label follows it.
            // A case added below would jump over its initialization, so it would need braces here.
            const auto failure =
                testing_support::raisedBy([&] { devices::readField(source, c.rules); });
            EXPECT_EQ(failure.operation, "read TEST");
            EXPECT_EQ(failure.reason, c.ending == Ending::PastEnd
                                          ? "input past end"
                                          : "field longer than 17000 characters");
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FieldReaderCases, ::testing::ValuesIn(Cases));

// Whole lines, for sentences taken whole: any line end, blank lines skipped.
TEST(LineReader, EndsALineAtACarriageReturnOrALineFeed) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL and what follows it in the string.
    const auto text = "$GPWPL,A, B\r\n\r\n$GPRTE,1\n\r$X*00\r\0x\r"s;
    testing_support::RuleBytes source(text, FieldRules::Serial, "read TEST");
    EXPECT_EQ(devices::readLine(source), "$GPWPL,A, B");
    // The line feed after the first carriage return and the CR LF behind it make empty lines,
    // which are skipped; so is the lone carriage return before $X.
    EXPECT_EQ(devices::readLine(source), "$GPRTE,1");
    EXPECT_EQ(devices::readLine(source), "$X*00");
    // A NUL is kept in a line, whereas the field reader drops it.
    EXPECT_EQ(devices::readLine(source), "\0x"s);
    EXPECT_THROW(devices::readLine(source), WouldWait);
}

// The CR LF at the start yields no line, and the end of the file closes the last one as a line end
// would.
TEST(LineReader, AFileEndsItsLastLineThenIsPastItsEnd) {
    testing_support::RuleBytes source("\r\nlast", FieldRules::File, "read TEST");
    EXPECT_EQ(devices::readLine(source), "last");
    EXPECT_THROW(devices::readLine(source), devices::InputPastEnd);
}

TEST(LineReader, ALineLongerThanTheLimitFailsAndItsRestComesNext) {
    // The failing read takes one character more than the limit, 17001 of the 17005, so four x and
    // the carriage return are left for the next read.
    const auto text = std::string(devices::MaxFieldLength + 5, 'x') + "\r";
    testing_support::RuleBytes source(text, FieldRules::Serial, "read TEST");
    const auto failure = testing_support::raisedBy([&] { devices::readLine(source); });
    EXPECT_EQ(failure.reason, "line longer than 17000 characters");
    EXPECT_EQ(devices::readLine(source), "xxxx");
}

TEST(FieldReaderLibrary, Reads500RecordsAndFailsAtThe501st) {
    std::string file;
    // A record is 45 bytes: 3 for the number, 10 and 11 for the positions with their commas, 6 for
    // the comma and NAME with its blank, 3 for the number again, 10 blanks and CR LF. The 22500
    // bytes checked below are thus 500 records.
    for (int i = 1; i <= library::WaypointTable::Size; ++i) {
        // Room for three digits and the closing NUL; the remainder by 1000 keeps the number from
        // needing a fourth digit.
        char number[4];
        std::snprintf(number, sizeof number, "%03d", i % 1000);
        file += std::string(number) + ",0000.000N,00000.000W,NAME " + number + "          \r\n";
    }
    ASSERT_EQ(file.size(), 22500u);
    devices::TextBytes source(file, "read TEST");
    for (int i = 1; i <= library::WaypointTable::Size; ++i) {
        char number[4];
        std::snprintf(number, sizeof number, "%03d", i % 1000);
        EXPECT_EQ(devices::readField(source, FieldRules::File), number);
        EXPECT_EQ(devices::readField(source, FieldRules::File), "0000.000N");
        EXPECT_EQ(devices::readField(source, FieldRules::File), "00000.000W");
        // The ten blanks that pad the name in the file are gone from the field.
        EXPECT_EQ(devices::readField(source, FieldRules::File), std::string("NAME ") + number);
    }
    const auto failure =
        testing_support::raisedBy([&] { devices::readField(source, FieldRules::File); });
    EXPECT_EQ(failure.reason, "input past end");
}

// A sentence as the log has it: its header and how many fields it has.
struct Sentence {
    std::string header;
    // The header counts as a field too, so a sentence with two commas has three.
    std::size_t fields;
};

std::string readLog(const std::string& name) {
    return testing_support::readNmeaLog(name);
}

// Each line that starts with a dollar sign, split at its commas; a broken
// line that starts with neither a dollar sign nor a hash continues it.
std::vector<Sentence> sentencesOf(const std::string& log) {
    // The expected side of the comparison is worked out from the text lines alone, without the
    // field reader, so that a mistake in the reader cannot hide in both results.
    std::vector<Sentence> sentences;
    bool inSentence = false;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the line feed and leaves the carriage return of a CR LF line, which
        // would otherwise end up in the header of a sentence without commas.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
        // Blanks and tabs before the first character are passed over, as the reader removes them
        // before a field.
        const auto start = line.find_first_not_of(" \t");
        const char first = start == std::string::npos ? '\0' : line[start];
        if (first == '$') {
            // Without a comma find returns npos, and substr then simply takes the rest of the
            // line.
            sentences.push_back({line.substr(start, line.find(',') - start), commas + 1});
            inSentence = true;
        } else if (first == '#') {
            // What follows a comment line belongs to no sentence until the next dollar sign.
            inSentence = false;
        } else if (inSentence) {
            sentences.back().fields += commas + 1;
        }
    }
    return sentences;
}

// The whole log through the file rules, grouped at every field that begins
// a sentence (dollar sign) or a comment line (hash).
std::vector<Sentence> fieldsOf(const std::string& log) {
    std::vector<Sentence> groups;
    devices::TextBytes source(log, "read TEST");
    bool inSentence = false;
    for (;;) {
        std::string field;
        try {
            field = devices::readField(source, FieldRules::File);
        } catch (const console::Failure&) {
            // The end of the log arrives as a failure and is the normal way out. Another failure,
            // such as a field that is too long, ends the loop here too; sentences lost that way
            // show up in the comparison of the two counts.
            return groups;
        }
        if (!field.empty() && (field[0] == '$' || field[0] == '#')) {
            // A hash turns the counting off, so the remaining comma fields of a comment line are
            // left out until a field begins with a dollar sign.
            inSentence = field[0] == '$';
            // The 1 is the header itself.
            if (inSentence) groups.push_back({field, 1});
        } else if (inSentence) {
            ++groups.back().fields;
        }
    }
}

class FieldReaderLogs : public ::testing::TestWithParam<const char*> {};

TEST_P(FieldReaderLogs, EverySentenceReadsAsItsCommaFields) {
    const std::string log = readLog(GetParam());
    // An empty log would give no sentences on either side and pass without testing anything.
    ASSERT_FALSE(log.empty()) << GetParam();
    const auto expected = sentencesOf(log);
    const auto read = fieldsOf(log);
    // The loop below uses one index for both lists, so a difference in length must stop the test
    // here.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read[i].header, expected[i].header) << "sentence " << i + 1;
        EXPECT_EQ(read[i].fields, expected[i].fields) << "sentence " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Recorded, FieldReaderLogs,
                         ::testing::Values("GPSmap-76S.log", "eXplorist110.log", "foretrex-201.log",
                                           "garmin-geko201.log", "garmin48.log",
                                           "gp-320fw-2019-04-06-overflow.log", "humminbird-M37.log",
                                           "nmea-fuzzy-cases.log", "skytraq-dgps.log",
                                           "sounder.log", "ublox-lea-5h.log",
                                           "ublox-neo-m9n-nmea.log"));

TEST(FieldReaderLogs, ASentenceReadsFieldByFieldWithItsChecksumLast) {
    // CR LF lines, then the same through lines that end in a bare line feed.
    for (const char* log : {"GPSmap-76S.log", "nmea-fuzzy-cases.log"}) {
        SCOPED_TRACE(log);
        const std::string text = readLog(log);
        devices::TextBytes source(text, "read TEST");
        std::string field;
        // rfind with position 0 tests for a prefix. The body is empty because the condition does
        // the reading; a log without such a field would end the loop by the reader's failure.
        while ((field = devices::readField(source, FieldRules::File)).rfind("$GP", 0) != 0) {
        }
        std::vector<std::string> sentence{field};
        // For an empty field, index 0 gives the closing NUL, so it is collected like the others.
        // The field that stops the loop is the next sentence's header and stays in the variable
        // for the checks below.
        while ((field = devices::readField(source, FieldRules::File))[0] != '$')
            sentence.push_back(field);
        if (std::string(log) == "GPSmap-76S.log") {
            // The checksum stays attached to the last value, as in S*28, because the star does not
            // divide fields.
            EXPECT_EQ(sentence, (std::vector<std::string>{"$GPRMC", "125106", "V", "3854.5087", "N",
                                                          "07726.4523", "W", "0.0", "0.0", "241011",
                                                          "10.5", "W", "S*28"}));
            EXPECT_EQ(field, "$GPRMB");
        } else {
            EXPECT_EQ(sentence,
                      (std::vector<std::string>{"$GPGGA", "132820.60", "4134.49821229", "N",
                                                "09345.03351845", "W", "2", "09", "1.0", "278.020",
                                                "M", "-31.442", "M", "7.6", "0133*7E"}));
            EXPECT_EQ(field, "$GPRMC");
        }
    }
}

}  // namespace
