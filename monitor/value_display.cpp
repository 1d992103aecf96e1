#include "monitor/value_display.h"

#include <string>
#include <string_view>

#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"
#include "monitor/cross_track.h"
#include "monitor/fix_type.h"

namespace monitor {

using console::Black;
using console::LightBlue;
using console::White;
using console::Yellow;

namespace {

using console::Degree;
// The last column of the value areas (rows 8 to 18) and of the PDOP/HDOP
// values: a value, however long, stays inside its area.
constexpr int ValueEnd = 67;
constexpr int DopEnd = 14;
// Fields that end before the area does, at the next fixed text or value:
// the waypoint ID cell, the RMB bearing before its distance, and the
// variation and satellites in view before the "//" of the fix type.
constexpr int WaypointIdEnd = 33;
constexpr int RouteBearingEnd = 58;
constexpr int BeforeFixType = 57;

// Every value is written over its whole field, so that no cell keeps a
// character of a longer value before it.
void write(console::Console& con, int row, int column, int lastColumn, int foreground,
           int background, std::string_view text) {
    std::string field(text.substr(0, static_cast<std::size_t>(lastColumn - column + 1)));
    field.resize(static_cast<std::size_t>(lastColumn - column + 1), ' ');
    con.printAt(row, column, foreground, background, field);
}

// Value texts: black on light grey, to the end of their field.
void value(console::Console& con, int row, int column, std::string_view text,
           int lastColumn = ValueEnd) {
    write(con, row, column, lastColumn, Black, White, text);
}

void blanks(console::Console& con, int row, int column, int count, int foreground = Black,
            int background = White) {
    con.printAt(row, column, foreground, background, std::string(count, ' '));
}

std::string first(const std::string& text, std::size_t n) {
    return text.substr(0, n);
}

std::string after(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(n) : std::string();
}

std::string last(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

// A value's unit and degree sign, or blanks in their place when the value
// is empty.
std::string unit(const std::string& value, std::string_view text) {
    return value.empty() ? std::string(text.size(), ' ') : std::string(text);
}

void count(std::int16_t& counter) {
    if (counter < 4) ++counter;
}

// The ID brings back a name that was blanked with it, when the lookup
// would not write it again.
void showWaypointId(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const std::string key = first(session.values.destinationId, 3);
    value(con, 8, 29, " " + key + " ", WaypointIdEnd);
    if (!s.nameHidden) return;
    s.nameHidden = false;
    if (key != session.lastRecordNumber) return;
    blanks(con, 9, 14, 20);
    if (!s.nameOnScreen.empty()) con.printAt(9, 15, Black, White, s.nameOnScreen);
}

// The name band goes blank with the waypoint ID until the ID comes back.
void hideName(console::Console& con, MonitorState& s) {
    blanks(con, 9, 14, 20);
    s.nameHidden = true;
}

// BWC and BWR share one layout on two rows of their own.
struct BearingLayout {
    int row;
    std::string SentenceValues::*bearingTrue;
    std::string SentenceValues::*bearingMag;
    std::string SentenceValues::*distance;
    std::int16_t MonitorState::*counter;
    std::int16_t MonitorState::*areaFlag;
    std::int16_t flagValue;
    const char* type;
};

constexpr BearingLayout BwcLayout{17,
                                  &SentenceValues::bwcBearingTrue,
                                  &SentenceValues::bwcBearingMag,
                                  &SentenceValues::bwcDistance,
                                  &MonitorState::bwcCount,
                                  &MonitorState::lowerSeen,
                                  16,
                                  "BWC"};
constexpr BearingLayout BwrLayout{14,
                                  &SentenceValues::bwrBearingTrue,
                                  &SentenceValues::bwrBearingMag,
                                  &SentenceValues::bwrDistance,
                                  &MonitorState::bwrCount,
                                  &MonitorState::waypointSeen,
                                  8,
                                  "BWR"};

// The talkers named beside the bearing: Loran-C, Loran, integrated instrument.
constexpr const char* NamedTalkers[] = {"LC", "LG", "II"};

void showBearing(console::Console& con, MonitorSession& session, const BearingLayout& layout) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    count(s.*layout.counter);
    s.bearingMissing = 1;
    const std::string& bearingTrue = v.*layout.bearingTrue;
    if (bearingTrue.empty()) {
        blanks(con, layout.row, 47, 21);
        blanks(con, layout.row + 1, 47, 21);
        blanks(con, 8, 29, 4);
        hideName(con, s);
        for (int row = 20; row <= 22; ++row) blanks(con, row, 20, 45, Yellow, LightBlue);
        s.scaleDrawn = 0;
    } else {
        s.bearingMissing = 0;
        const std::string& bearingMag = v.*layout.bearingMag;
        const std::string& distance = v.*layout.distance;
        value(con, layout.row, 47,
              " " + bearingTrue + Degree + "Tr" + "  " + bearingMag +
                  unit(bearingMag, Degree + std::string("Mag ")));
        value(con, layout.row + 1, 47, "      " + distance + unit(distance, " NM       "));
        for (const char* talker : NamedTalkers)
            if (v.headerField == std::string("$") + talker + layout.type)
                value(con, layout.row, 64, std::string(" ") + talker + " ");
        showWaypointId(con, session);
    }
    ++s.passUpdates;
    s.*layout.areaFlag = layout.flagValue;
}

void showCourse(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    count(s.courseCount);
    const bool threeDigits = v.courseTrue.size() == 3;
    if (session.monitorMode == MonitorMode::Navigation) {
        value(con, 11, 47,
              " " + v.courseTrue + unit(v.courseTrue, Degree + std::string("Tr")) + "  " +
                  v.courseMag + unit(v.courseMag, Degree + std::string("Mag")) +
                  (threeDigits ? "     " : "   "));
    } else {
        value(con, 11, 47,
              "     " + v.courseTrue + unit(v.courseTrue, Degree + std::string(" True")) +
                  (threeDigits ? "        " : "       "));
        std::string variation;
        if (!v.magVariation.empty()) {
            std::string direction = first(v.magVariationDir, 1);
            if (!direction.empty() && direction[0] >= 'a' && direction[0] <= 'z')
                direction[0] = static_cast<char>(direction[0] - 'a' + 'A');
            variation = last(v.magVariation, 4) + Degree + direction;
        }
        value(con, 17, 50, variation, BeforeFixType);
        ++s.passUpdates;
        s.lowerSeen = 16;
    }
    value(con, 12, 47, "     " + v.speedKnots + unit(v.speedKnots, "  Kts"));
    ++s.passUpdates;
    s.courseSeen = 4;
}

// The minutes are everything after the degrees: two characters of a
// latitude, three of a longitude.
void showPosition(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    count(s.gllCount);
    // Without its coordinate a row shows neither degree sign nor letter.
    value(con, 8, 53,
          v.gllLatitude.empty() ? ""
                                : "  " + first(v.gllLatitude, 2) + Degree +
                                      after(v.gllLatitude, 2) + "'" + v.gllLatHemisphere);
    value(con, 9, 53,
          v.gllLongitude.empty()
              ? ""
              : " " + first(v.gllLongitude, 3) + Degree + after(v.gllLongitude, 3) + "'" +
                    first(v.gllLonHemisphere, 1));
    ++s.passUpdates;
    s.positionSeen = 2;
}

void showFixType(console::Console& con, const SentenceValues& v) {
    value(con, 17, 58, "//  " + std::string(fixTypeWord(v.fixQuality)));
}

void showSatellitesInUse(console::Console& con, const SentenceValues& v) {
    value(con, 18, 58, "//  " + v.satellitesInUse);
}

AfterShowing showFix(console::Console& con, MonitorSession& session) {
    if (session.values.fixQuality == "0") {
        emptyLogValues(session.log, session.values);
        return AfterShowing::Redraw;
    }
    showFixType(con, session.values);
    showSatellitesInUse(con, session.values);
    return AfterShowing::PassEnd;
}

bool firstOfSet(const std::string& messageNumber) {
    const auto digit = messageNumber.find_first_not_of('0');
    return digit != std::string::npos && messageNumber.substr(digit) == "1";
}

// A receiver of several constellations sends a set per talker every
// second: only the first message of a set counts as an update, or the
// other areas would be taken for stopped.
void showSatellitesInView(console::Console& con, MonitorSession& session) {
    const SentenceValues& v = session.values;
    const std::string shown =
        session.inView.note(talkerOf(v.headerField), v.gsvSignal, v.satellitesInView);
    session.log.logSatellitesInView = shown;
    value(con, 18, 54, shown, BeforeFixType);
    if (firstOfSet(v.gsvMessageNumber)) ++session.state.passUpdates;
}

void showDilution(console::Console& con, const SentenceValues& v) {
    write(con, 2, 9, DopEnd, Yellow, LightBlue, v.pdop);
    write(con, 3, 9, DopEnd, Yellow, LightBlue, v.hdop);
}

AfterShowing showRoute(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    const bool noDestination = v.destinationId.empty();
    if (noDestination) ++s.emptyDestinationCount;
    if (s.emptyDestinationCount >= 2) {
        s.emptyDestinationCount = 2;
        // No route: the scale, the bar above it and the line below go.
        blanks(con, 21, 19, 50, Yellow, LightBlue);
        eraseCrossTrack(con, s);
        blanks(con, 8, 29, 5);
        blanks(con, 14, 47, 21);
        blanks(con, 15, 47, 21);
    }
    if (!noDestination) {
        if (s.emptyDestinationCount == 2) {
            s.emptyDestinationCount = 0;
            return AfterShowing::Redraw;
        }
        showWaypointId(con, session);
    }
    ++s.passUpdates;
    s.waypointSeen = 8;
    if (!noDestination) {
        value(con, 14, 59, v.bwrDistance + unit(v.bwrDistance, " NM"));
        value(con, 14, 48, v.bwrBearingTrue + unit(v.bwrBearingTrue, Degree + std::string("Tr")),
              RouteBearingEnd);
        if (v.closingVelocity.empty())
            blanks(con, 15, 47, 21);
        else
            value(con, 15, 53, v.closingVelocity + " Kts");
    }
    count(s.bwrCount);
    updateCrossTrack(con, s, v);
    return AfterShowing::PassEnd;
}

}  // namespace

AfterShowing showSentence(console::Console& con, MonitorSession& session, SentenceType type) {
    switch (type) {
        case SentenceType::Bwc:
            showBearing(con, session, BwcLayout);
            break;
        case SentenceType::Bwr:
            showBearing(con, session, BwrLayout);
            break;
        case SentenceType::Vtg:
        case SentenceType::Rmc:
            showCourse(con, session);
            break;
        case SentenceType::Gll:
            showPosition(con, session);
            break;
        case SentenceType::Gga:
            return showFix(con, session);
        case SentenceType::Gsv:
            showSatellitesInView(con, session);
            break;
        case SentenceType::Gsa:
            showDilution(con, session.values);
            break;
        case SentenceType::Rmb:
            return showRoute(con, session);
        case SentenceType::Xte:
            updateCrossTrack(con, session.state, session.values);
            break;
        case SentenceType::None:
            break;
    }
    return AfterShowing::PassEnd;
}

void showNoFix(console::Console& con) {
    value(con, 17, 58, "//  None");
}

// A plain GPS fix leaves "None" to the next GGA; every other quality names
// itself at once.
void showFixRegained(console::Console& con, const SentenceValues& v) {
    if (v.fixQuality != "1") showFixType(con, v);
    showSatellitesInUse(con, v);
}

void checkAreas(console::Console& con, MonitorState& s) {
    if (s.invalidStatusCount == 2) {
        con.printAt(7, 66, Black, White, " DR ");
        con.printAt(7, 70, Black, LightBlue, console::glyphText<console::LeftHalfBlock>);
    } else if (s.invalidStatusCount == 0) {
        blanks(con, 7, 66, 6, Yellow, LightBlue);
    }
    s.areaMask =
        static_cast<std::int16_t>(s.courseSeen + s.positionSeen + s.waypointSeen + s.lowerSeen);
    s.courseSeen = s.positionSeen = s.waypointSeen = s.lowerSeen = 0;
}

void blankAreas(console::Console& con, MonitorState& s) {
    if (s.areaMask == 30) return;
    const auto missing = [&](int flag) { return (s.areaMask & flag) == 0; };
    if (missing(16)) {
        blanks(con, 17, 47, 21);
        blanks(con, 18, 47, 21);
    }
    if (missing(8)) {
        blanks(con, 14, 47, 21);
        blanks(con, 15, 47, 21);
    }
    if (missing(4)) {
        blanks(con, 11, 47, 21);
        blanks(con, 12, 47, 21);
    }
    if (missing(2)) {
        blanks(con, 8, 53, 15);
        blanks(con, 9, 53, 15);
    }
    if (missing(8) && missing(16)) {
        blanks(con, 8, 29, 5);
        if (s.nameShown == 1) hideName(con, s);
    }
}

void trimNameBand(console::Console& con, const MonitorState& s) {
    if (s.nameShown != 1) return;
    blanks(con, 8, 34, 6, Yellow, LightBlue);
    blanks(con, 9, 34, 6, Yellow, LightBlue);
}

}  // namespace monitor
