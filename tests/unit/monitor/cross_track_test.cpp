// The cross-track steering bar on rows 20 to 22: RMB and XTE in through a
// pseudo-terminal, the scale, the bar and its end marks out; the reading of
// the magnitude; the redraw when the cross-track data goes stale.
#include "monitor/cross_track.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/monitor_fixture.h"
#include "support/sample_sentences.h"

namespace {

namespace sample = testing_support::sample;

using console::Colour;
namespace keys = console::keys;
using testing_support::MonitorFixture;

const std::string Gll = sample::Gll;
const std::string Position =
    "  49\xF8"
    "16.45'N   ";
using Kind = monitor::SentenceCounts::Kind;

std::string rmb(const std::string& status, const std::string& magnitude,
                const std::string& direction, const std::string& destination = "004") {
    return "$GPRMB," + status + "," + magnitude + "," + direction + ",003," + destination +
           ",4917.24,N,12309.57,W,001.3,052.5,000.5,V*20";
}

// Rows as symbols, one per column: '_' code 0, ' ' a blank, '>' left half
// block (bar right of track), '<' right half block, '*' diamond, 'h' one-half
// sign, '[' ']' the scale's corners, 'T' its ticks, '-' a line, '+' the
// track's cross.
std::string cp437(const std::string& symbols) {
    static const std::string Symbols = "_><*h[]T-+";
    static const std::string Codes("\0\xDD\xDE\x04\xAB\xDA\xBF\xC2\xC4\xC5", 10);
    std::string bytes;
    for (char c : symbols) {
        const auto at = Symbols.find(c);
        bytes += at == std::string::npos ? c : Codes[at];
    }
    return bytes;
}

// Row 21 from column 21 to 63.
const std::string FullScale = "1[-T-T-T-T-T-T-T-T-T-+-T-T-T-T-T-T-T-T-T-]1";
const std::string HalfScale = "h[-T-T-T-T-T-T-T-T-T-+-T-T-T-T-T-T-T-T-T-]h";
const std::string NoScale(43, ' ');
// The end labels of the half scale without its tick row.
const std::string HalfLabels = "h" + std::string(41, ' ') + "h";
// Row 22 from column 19 to 68.
const std::string Line22 = " " + std::string(45, '-') + "    ";
const std::string Blank22(50, ' ');

// Row 20 from column 21 to 63: the bar from `first` to `last` in `glyph`,
// the diamond at column 21 or 63 when asked, the track column untouched.
std::string row20(int first = 0, int last = -1, char glyph = '>', int diamond = 0) {
    std::string row;
    for (int column = 21; column <= 63; ++column) {
        if (column == 42)
            row += ' ';
        else if (column == diamond)
            row += '*';
        else if (column >= first && column <= last)
            row += glyph;
        else
            row += '_';
    }
    return row;
}

const std::string Untouched20(43, ' ');

struct CrossTrack : MonitorFixture {
    // GPS mode after a fresh start, then the sentences.
    void runGps(const std::vector<std::string>& sentences) {
        keys.clear();
        enterMonitor();
        keys.press(keys::F10);
        settleInWait();
        for (const std::string& line : sentences) sentence(line);
        run();
        EXPECT_FALSE(keys.timedOut());
    }

    void expectRows(const std::string& bar, const std::string& scale, const std::string& under) {
        EXPECT_EQ(textAt(20, 21, 43), cp437(bar)) << "row 20";
        EXPECT_EQ(textAt(21, 21, 43), cp437(scale)) << "row 21";
        EXPECT_EQ(textAt(22, 19, 50), cp437(under)) << "row 22";
        // The bar in light grey, the diamond in yellow, blank cells on blue.
        for (int column = 21; column <= 63; ++column) {
            SCOPED_TRACE(column);
            const auto glyph = screen().byteAt(20, column);
            const Colour colour = colourAt(20, column);
            if (glyph == 0xDD || glyph == 0xDE) {
                EXPECT_EQ(colour, (Colour{7, 9}));
            } else if (glyph == 0x04) {
                EXPECT_EQ(colour, testing_support::Normal);
            } else {
                EXPECT_EQ(colour.background, 9);
            }
        }
        if (scale[21] == '+') {
            EXPECT_EQ(colourAt(21, 42), (Colour{15, 9}));
        }
    }
};

TEST_F(CrossTrack, TheBarFollowsTheErrorOnItsScale) {
    // Each case: what came before (which leaves the scale as it is), the RMB
    // under test (status, magnitude, direction, destination), and rows 20,
    // 21 and 22 after it.
    struct Case {
        const char* name;
        std::string before;
        std::string sentence;
        std::string bar;
        std::string scale;
        std::string under;
    };
    const std::string Half = rmb("A", "0.25", "L");
    const std::string Full = rmb("A", "0.60", "L");
    const std::string Then = "\r\n";
    const Case cases[] = {
        {"first after a redraw: scale, then the half scale", "", rmb("A", "0.25", "L"),
         row20(43, 52), HalfScale, Blank22},
        {"0.45 after 0.25 stays on the half scale", Half, rmb("A", "0.45", "L"), row20(43, 60),
         HalfScale, Blank22},
        {"0.45 after 0.60 stays on the full scale", Full, rmb("A", "0.45", "L"), row20(43, 51),
         FullScale, Line22},
        {"0.50 leaves the half scale", Half, rmb("A", "0.50", "L"), row20(43, 52), FullScale,
         Line22},
        {"0.39 enters the half scale", Full, rmb("A", "0.39", "L"), row20(43, 57), HalfScale,
         Blank22},
        {"half scale: hundredths 3 and 4 add one column", "", rmb("A", "0.34", "L"), row20(43, 55),
         HalfScale, Blank22},
        {"half scale: hundredths 5 to 7 add two", "", rmb("A", "0.17", "L"), row20(43, 48),
         HalfScale, Blank22},
        {"full scale: hundredths below 5 add nothing", "", rmb("A", "0.64", "L"), row20(43, 54),
         FullScale, Line22},
        {"0.55 steer R: left of track on the full scale", "", rmb("A", "0.55", "R"),
         row20(31, 41, '<'), FullScale, Line22},
        {"R after L clears the right side", Half, rmb("A", "0.25", "R"), row20(32, 41, '<'),
         HalfScale, Blank22},
        {"1.2 steer L: the whole right side and the diamond", "", rmb("A", "1.2", "L"),
         row20(43, 62, '>', 63), FullScale, Line22},
        {"1.2 steer R: the whole left side and the diamond", "", rmb("A", "1.2", "R"),
         row20(22, 41, '<', 21), FullScale, Line22},
        {"L after a diamond on the left clears it", rmb("A", "1.2", "R"), rmb("A", "0.05", "L"),
         row20(43, 44), HalfScale, Blank22},
        {"a mile or more keeps the half scale for later", Half + Then + rmb("A", "1.2", "L"),
         rmb("A", "0.45", "L"), row20(43, 60), HalfScale, Blank22},
        {"no error: no bar on either side", rmb("A", "0.25", "R"), rmb("A", "0.00", "L"), row20(),
         HalfScale, Blank22},
        {"an empty direction leaves the bar", Half, rmb("A", "0.45", ""), row20(43, 52), HalfScale,
         Blank22},
        {"another direction leaves the bar", Half, rmb("A", "0.45", "X"), row20(43, 52), HalfScale,
         Blank22},
        {"status V erases the graphic", Half, rmb("V", "0.45", "L"), Untouched20, NoScale, Blank22},
        {"the next status A draws the scale again", Full + Then + rmb("V", "", ""),
         rmb("A", "0.25", "L"), row20(43, 52), HalfScale, Blank22},
        {"no destination: never drawn", "", rmb("A", "0.25", "L", ""), Untouched20, NoScale,
         Blank22},
        {"no destination with status V", "", rmb("V", "0.25", "L", ""), Untouched20, NoScale,
         Blank22},
        {"00.25 is read as d.dd", "", rmb("A", "00.25", "L"), row20(), HalfScale, Blank22},
        {"an empty magnitude is no error", "", rmb("A", "", "R"), row20(), HalfScale, Blank22},
        {"a magnitude of no digits is no error", "", rmb("A", "a.bc", "L"), row20(), HalfScale,
         Blank22},
        {"a long magnitude is read by its first four characters", "",
         rmb("A", "3" + std::string(500, '9'), "L"), row20(43, 62, '>', 63), FullScale, Line22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> stream;
        if (!c.before.empty()) stream.push_back(c.before);
        stream.push_back(c.sentence);
        runGps(stream);
        expectRows(c.bar, c.scale, c.under);
    }
}

TEST_F(CrossTrack, StateAfterValidAndInvalidData) {
    // The scale's tick row, the bar and the half scale's labels are on.
    runGps({rmb("A", "0.25", "L")});
    expectRows(row20(43, 52), HalfScale, Blank22);
    EXPECT_EQ(session().state.counts.shown(Kind::Xte), 1);

    // All three rows off, and the two invalid sentences in a row show the DR
    // marker at the next area check, eight updates on.
    const std::vector<std::string> invalid{rmb("A", "0.25", "L"), rmb("V", "0.25", "L"),
                                           rmb("V", "0.25", "L")};
    runGps(invalid);
    expectRows(Untouched20, NoScale, Blank22);
    EXPECT_EQ(session().state.counts.shown(Kind::Xte), 3);
    std::vector<std::string> checked = invalid;
    checked.insert(checked.end(), 5, Gll);
    runGps(checked);
    expectRows(Untouched20, NoScale, Blank22);
    EXPECT_EQ(textAt(7, 66, 5), " DR \xDD");
}

TEST_F(CrossTrack, XteInNavigationModeAndTheScaleHeldOffByAnEmptyBearing) {
    const std::string bwr = sample::Bwr;
    const std::string noBearing = "$GPBWR,225444,4917.24,N,12309.57,W,,T,,M,,N,004,A*2C";
    const std::string xte = sample::Xte;
    struct Case {
        const char* name;
        std::vector<std::string> sentences;
        std::string bar;
        std::string scale;
    };
    const Case cases[] = {
        {"XTE after a BWR with a destination", {bwr, xte}, row20(43, 52), HalfScale},
        {"XTE without a destination", {xte}, Untouched20, NoScale},
        {"an empty bearing holds the scale off", {noBearing, xte}, Untouched20, NoScale},
        // The empty bearing wipes the rows but the bar goes on moving.
        {"an empty bearing while the bar is on",
         {bwr, xte, noBearing, xte},
         row20(43, 52),
         HalfLabels},
        {"the scale returns after a bearing",
         {bwr, xte, noBearing, xte, bwr, xte},
         row20(43, 52),
         HalfScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        enterMonitor();
        for (const std::string& line : c.sentences) sentence(line);
        run();
        EXPECT_FALSE(keys.timedOut());
        expectRows(c.bar, c.scale, Blank22);
    }
}

TEST(CrossTrackMagnitude, DigitsOfDdDd) {
    struct Case {
        std::string magnitude;
        int units;
        int tenths;
        int hundredths;
    };
    const Case cases[] = {
        {"0.25", 0, 2, 5},
        {"1.3", 1, 3, 0},
        {"00.25", 0, 0, 2},
        {"9.99", 9, 9, 9},
        {"", 0, 0, 0},
        {"0", 0, 0, 0},
        {"-0.5", 0, 0, 5},
        {"A.B", 0, 0, 0},
        {std::string("\xFF.\x80\x39", 4), 0, 0, 9},
        {".5", 0, 0, 0},
        {std::string("1\0.7", 4), 1, 0, 7},
        {"12345.6", 1, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        const monitor::XteDigits d = monitor::readXteMagnitude(c.magnitude);
        EXPECT_EQ(d.xteUnits, c.units);
        EXPECT_EQ(d.xteTenths, c.tenths);
        EXPECT_EQ(d.xteHundredths, c.hundredths);
    }
}

TEST_F(CrossTrack, SilenceAfterSentencesOnEveryFourthPassRedrawsOnThe61stPass) {
    keys.clear();
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    // Four valid sentences three passes apart: the second and the fourth
    // each end a window.
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            for (int j = 0; j < 3; ++j) sentence(Gll);
        sentence(rmb("A", "0.25", "L"));
    }
    // Three passes without per pass with: sixty passes of silence are not
    // yet stale, the 61st is.
    for (int i = 0; i < 60; ++i) sentence(Gll);
    keys.then([this] {
        EXPECT_EQ(textAt(21, 21, 43), cp437(HalfScale));
        EXPECT_EQ(textAt(8, 53, 15), Position);
    });
    sentence(Gll);
    keys.then([this] {
        EXPECT_EQ(textAt(21, 21, 43), NoScale);
        EXPECT_EQ(textAt(8, 53, 15), std::string(15, ' '));
    });
    // The redraw forgets the gap: the same silence again redraws nothing.
    for (int i = 0; i < 61; ++i) sentence(Gll);
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(textAt(8, 53, 15), Position);
    EXPECT_EQ(session().monitorMode, monitor::MonitorMode::Gps);
}

}  // namespace
