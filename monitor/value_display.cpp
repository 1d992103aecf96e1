#include "monitor/value_display.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "console/frame.h"
#include "monitor/fix_type.h"
#include "monitor/monitor_session.h"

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

// The ID brings back a name that was blanked with it.
void showWaypointId(console::Console& con, MonitorSession& session) {
    const std::string key = first(session.values.destinationId, 3);
    value(con, 8, 29, " " + key + " ", WaypointIdEnd);
    session.state.name.reveal(con, key, session.lastRecordNumber);
}

// BWC and BWR share one layout on two rows of their own.
struct BearingLayout {
    int row;
    std::string SentenceValues::*bearingTrue;
    std::string SentenceValues::*bearingMag;
    std::string SentenceValues::*distance;
    SentenceCounts::Kind counted;
    Area area;
    const char* type;
};

constexpr BearingLayout BwcLayout{17,
                                  &SentenceValues::bwcBearingTrue,
                                  &SentenceValues::bwcBearingMag,
                                  &SentenceValues::bwcDistance,
                                  SentenceCounts::Kind::Bwc,
                                  Area::Lower,
                                  "BWC"};
constexpr BearingLayout BwrLayout{14,
                                  &SentenceValues::bwrBearingTrue,
                                  &SentenceValues::bwrBearingMag,
                                  &SentenceValues::bwrDistance,
                                  SentenceCounts::Kind::Bwr,
                                  Area::Waypoint,
                                  "BWR"};

// The talkers named beside the bearing: Loran-C, Loran, integrated instrument.
constexpr const char* NamedTalkers[] = {"LC", "LG", "II"};

void showBearing(console::Console& con, MonitorSession& session, const BearingLayout& layout) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    s.counts.count(layout.counted);
    const std::string& bearingTrue = v.*layout.bearingTrue;
    if (bearingTrue.empty()) {
        blanks(con, layout.row, 47, 21);
        blanks(con, layout.row + 1, 47, 21);
        blanks(con, 8, 29, 4);
        s.name.hide(con);
        s.crossTrack.holdScale(con);
    } else {
        s.crossTrack.releaseScale();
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
    s.areas.updated(layout.area);
}

void showCourse(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    s.counts.count(SentenceCounts::Kind::Course);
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
        s.areas.updated(Area::Lower);
    }
    value(con, 12, 47, "     " + v.speedKnots + unit(v.speedKnots, "  Kts"));
    s.areas.updated(Area::Course);
}

// The minutes are everything after the degrees: two characters of a
// latitude, three of a longitude.
void showPosition(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    s.counts.count(SentenceCounts::Kind::Gll);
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
    s.areas.updated(Area::Position);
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
    session.log.satellitesInView = shown;
    value(con, 18, 54, shown, BeforeFixType);
    if (firstOfSet(v.gsvMessageNumber)) session.state.areas.updated();
}

void showDilution(console::Console& con, const SentenceValues& v) {
    write(con, 2, 9, DopEnd, Yellow, LightBlue, v.pdop);
    write(con, 3, 9, DopEnd, Yellow, LightBlue, v.hdop);
}

// RMB and XTE both carry the cross track error: each showing of it is
// counted towards the loop head's full round.
void showCrossTrack(console::Console& con, MonitorSession& session) {
    session.state.counts.count(SentenceCounts::Kind::Xte);
    session.state.crossTrack.update(con, session.values);
}

AfterShowing showRoute(console::Console& con, MonitorSession& session) {
    MonitorState& s = session.state;
    const SentenceValues& v = session.values;
    const bool noDestination = v.destinationId.empty();
    if (noDestination) s.counts.countMissingDestination();
    if (s.counts.routeLost()) {
        // No route: the scale, the bar above it and the line below go.
        blanks(con, 21, 19, 50, Yellow, LightBlue);
        s.crossTrack.erase(con);
        blanks(con, 8, 29, 5);
        blanks(con, 14, 47, 21);
        blanks(con, 15, 47, 21);
    }
    if (!noDestination) {
        // The route is back: the redraw starts afresh, its count with it.
        if (s.counts.routeLost()) return AfterShowing::Redraw;
        showWaypointId(con, session);
    }
    s.areas.updated(Area::Waypoint);
    if (!noDestination) {
        value(con, 14, 59, v.bwrDistance + unit(v.bwrDistance, " NM"));
        value(con, 14, 48, v.bwrBearingTrue + unit(v.bwrBearingTrue, Degree + std::string("Tr")),
              RouteBearingEnd);
        if (v.closingVelocity.empty())
            blanks(con, 15, 47, 21);
        else
            value(con, 15, 53, v.closingVelocity + " Kts");
    }
    s.counts.count(SentenceCounts::Kind::Bwr);
    showCrossTrack(con, session);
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
            showCrossTrack(con, session);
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

bool SentenceCounts::takeFullRound() {
    if (!std::ranges::all_of(shown_, [](int counted) { return counted == 4; })) return false;
    shown_ = {};
    return true;
}

void ValueAreas::endPass(console::Console& con, const CrossTrack& crossTrack, NameBand& name) {
    updatesSinceCheck_ += passUpdates_;
    if (updatesSinceCheck_ == 0) {
        blank(con, name);
        return;
    }
    if (updatesSinceCheck_ < 8) return;
    updatesSinceCheck_ = 0;
    check(con, crossTrack);
    blank(con, name);
}

void ValueAreas::check(console::Console& con, const CrossTrack& crossTrack) {
    if (crossTrack.invalidStatusCount() == 2) {
        con.printAt(7, 66, Black, White, " DR ");
        con.printAt(7, 70, Black, LightBlue, console::glyphText<console::LeftHalfBlock>);
    } else if (crossTrack.invalidStatusCount() == 0) {
        blanks(con, 7, 66, 6, Yellow, LightBlue);
    }
    lastChecked_ = refreshed_;
    refreshed_ = AreaSet{};
}

void ValueAreas::blank(console::Console& con, NameBand& name) const {
    if (lastChecked_.all()) return;
    const auto missing = [&](Area area) { return !lastChecked_.has(area); };
    if (missing(Area::Lower)) {
        blanks(con, 17, 47, 21);
        blanks(con, 18, 47, 21);
    }
    if (missing(Area::Waypoint)) {
        blanks(con, 14, 47, 21);
        blanks(con, 15, 47, 21);
    }
    if (missing(Area::Course)) {
        blanks(con, 11, 47, 21);
        blanks(con, 12, 47, 21);
    }
    if (missing(Area::Position)) {
        blanks(con, 8, 53, 15);
        blanks(con, 9, 53, 15);
    }
    if (missing(Area::Waypoint) && missing(Area::Lower)) {
        blanks(con, 8, 29, 5);
        if (name.shown()) name.hide(con);
    }
}

int ValueAreas::takePassUpdates() {
    return std::exchange(passUpdates_, 0);
}

void trimNameBand(console::Console& con, const NameBand& name) {
    if (!name.shown()) return;
    blanks(con, 8, 34, 6, Yellow, LightBlue);
    blanks(con, 9, 34, 6, Yellow, LightBlue);
}

}  // namespace monitor
