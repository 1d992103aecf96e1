#include "monitor/value_display.h"

#include <string>
#include <string_view>

#include "console/frame.h"
#include "monitor/cross_track.h"

namespace monitor {

using console::Black;
using console::Blue;
using console::Grey;
using console::Yellow;

namespace {

constexpr char Degree = '\xF8';
// The last column of the value areas (rows 8 to 18) and of the PDOP/HDOP
// values: a value, however long, stays inside its area.
constexpr int ValueEnd = 67;
constexpr int DopEnd = 14;

void write(console::Console& con, int row, int column, int lastColumn, int foreground,
           int background, std::string_view text) {
    const auto room = static_cast<std::size_t>(lastColumn - column + 1);
    con.printAt(row, column, foreground, background, text.substr(0, room));
}

// Value texts: black on light grey, inside the value areas.
void value(console::Console& con, int row, int column, std::string_view text) {
    write(con, row, column, ValueEnd, Black, Grey, text);
}

void blanks(console::Console& con, int row, int column, int count, int foreground = Black,
            int background = Grey) {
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

void count(std::int16_t& counter) {
    if (counter < 4) ++counter;
}

void showWaypointId(console::Console& con, const SentenceValues& v) {
    value(con, 8, 29, " " + first(v.destinationId, 3) + " ");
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
        blanks(con, 9, 14, 20);
        for (int row = 20; row <= 22; ++row) blanks(con, row, 20, 45, Yellow, Blue);
        s.scaleDrawn = 0;
    } else {
        s.bearingMissing = 0;
        value(con, layout.row, 47,
              " " + bearingTrue + Degree + "Tr" + "  " + v.*layout.bearingMag + Degree + "Mag ");
        value(con, layout.row + 1, 47, "      " + v.*layout.distance + " NM       ");
        for (const char* talker : NamedTalkers)
            if (v.headerField == std::string("$") + talker + layout.type)
                value(con, layout.row, 64, std::string(" ") + talker + " ");
        showWaypointId(con, v);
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
              " " + v.courseTrue + Degree + "Tr" + "  " + v.courseMag + Degree +
                  (threeDigits ? "Mag     " : "Mag   "));
    } else {
        value(con, 11, 47,
              "     " + v.courseTrue + Degree + " " + "True" +
                  (threeDigits ? "        " : "       "));
        std::string direction = first(v.magVariationDir, 1);
        if (!direction.empty() && direction[0] >= 'a' && direction[0] <= 'z')
            direction[0] = static_cast<char>(direction[0] - 'a' + 'A');
        value(con, 17, 50, last(v.magVariation, 4) + Degree + direction + "  ");
        ++s.passUpdates;
        s.lowerSeen = 16;
    }
    value(con, 12, 47, "     " + v.speedKnots + "  Kts      ");
    ++s.passUpdates;
    s.courseSeen = 4;
}

// The minutes are everything after the degrees: two characters of a
// latitude, three of a longitude.
void showPosition(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    count(s.gllCount);
    value(con, 8, 53,
          "  " + first(v.gllLatitude, 2) + Degree + after(v.gllLatitude, 2) + "'" +
              v.gllLatHemisphere + "   ");
    value(con, 9, 53,
          " " + first(v.gllLongitude, 3) + Degree + after(v.gllLongitude, 3) + "'" +
              first(v.gllLonHemisphere, 1) + "   ");
    ++s.passUpdates;
    s.positionSeen = 2;
}

AfterShowing showFix(console::Console& con, MonitorSession& session) {
    if (session.values.fixQuality == "1") value(con, 17, 58, "//  GPS     ");
    if (session.values.fixQuality == "0") {
        emptyLogValues(session.log, session.values);
        return AfterShowing::Redraw;
    }
    showFixRegained(con, session.values);
    return AfterShowing::PassEnd;
}

void showSatellitesInView(console::Console& con, MonitorSession& session) {
    value(con, 18, 54, session.values.satellitesInView + "  ");
    ++session.state.passUpdates;
}

void showDilution(console::Console& con, const SentenceValues& v) {
    write(con, 2, 9, DopEnd, Yellow, Blue, v.pdop + " ");
    write(con, 3, 9, DopEnd, Yellow, Blue, v.hdop + " ");
}

AfterShowing showRoute(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    const bool noDestination = v.destinationId.empty();
    if (noDestination) ++s.emptyDestinationCount;
    if (s.emptyDestinationCount >= 2) {
        s.emptyDestinationCount = 2;
        blanks(con, 21, 19, 50, Yellow, Blue);
        blanks(con, 8, 29, 5);
        blanks(con, 14, 47, 21);
        blanks(con, 15, 47, 21);
    }
    if (!noDestination) {
        if (s.emptyDestinationCount == 2) {
            s.emptyDestinationCount = 0;
            return AfterShowing::Redraw;
        }
        showWaypointId(con, v);
    }
    ++s.passUpdates;
    s.waypointSeen = 8;
    if (!noDestination) {
        value(con, 14, 59, v.bwrDistance + " NM  ");
        value(con, 14, 48, v.bwrBearingTrue + Degree + "Tr  ");
        if (v.closingVelocity.empty())
            blanks(con, 15, 47, 21);
        else
            value(con, 15, 53, v.closingVelocity + " Kts      ");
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
    value(con, 17, 58, "//  None    ");
}

// Every fix quality but "0" shows the satellites in use; "2" names itself.
void showFixRegained(console::Console& con, const SentenceValues& v) {
    if (v.fixQuality == "2") value(con, 17, 58, "//  DGPS    ");
    value(con, 18, 58, "//  " + v.satellitesInUse + "      ");
}

void checkAreas(console::Console& con, MonitorState& s) {
    if (s.invalidStatusCount == 2) {
        con.printAt(7, 66, Black, Grey, " DR ");
        con.printAt(7, 70, Black, Blue, "\xDD");
    } else if (s.invalidStatusCount == 0) {
        blanks(con, 7, 66, 6, Yellow, Blue);
    }
    s.areaMask =
        static_cast<std::int16_t>(s.courseSeen + s.positionSeen + s.waypointSeen + s.lowerSeen);
    s.courseSeen = s.positionSeen = s.waypointSeen = s.lowerSeen = 0;
}

void blankAreas(console::Console& con, const MonitorState& s) {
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
    if (missing(8) && missing(16)) blanks(con, 8, 29, 5);
}

void trimNameBand(console::Console& con, const MonitorState& s) {
    if (s.nameShown != 1) return;
    blanks(con, 8, 34, 6, Yellow, Blue);
    blanks(con, 9, 34, 6, Yellow, Blue);
}

}  // namespace monitor
