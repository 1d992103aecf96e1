#include "monitor/value_display.h"

#include <string>
#include <string_view>

#include "console/frame.h"
#include "monitor/sentences.h"
#include "monitor/value_fields.h"
#include "monitor/value_text.h"

namespace monitor {

using console::LightBlue;
using console::Yellow;

namespace {

// The scale and the steering bar's rows, gone with the route.
constexpr int ScaleRow = 21;
constexpr int ScaleColumn = 19;
constexpr int ScaleWidth = 50;
// What a long name leaves beside the name band, on the rows of the ID and
// the name.
constexpr int NameTrimColumn = 34;
constexpr int NameTrimWidth = 6;

// The ID brings back a name that was blanked with it.
void showWaypointId(ShowContext& show) {
    showValue(show.con, fields::WaypointId, waypointIdText(show.values.destinationId));
    show.state.name.reveal(show.con, show.values.destinationId.substr(0, 3), show.lastRecordNumber);
}

// BWC and BWR share one layout on two rows of their own.
struct BearingLayout {
    ValueField bearing;
    ValueField distance;
    std::string SentenceValues::*bearingTrue;
    std::string SentenceValues::*bearingMag;
    std::string SentenceValues::*distanceValue;
    SentenceCounts::Kind counted;
    Area area;
    const char* type;
};

constexpr BearingLayout GreatCircle{fields::GreatCircleBearing,
                                    fields::GreatCircleDistance,
                                    &SentenceValues::bwcBearingTrue,
                                    &SentenceValues::bwcBearingMag,
                                    &SentenceValues::bwcDistance,
                                    SentenceCounts::Kind::Bwc,
                                    Area::Lower,
                                    "BWC"};
constexpr BearingLayout RhumbLine{fields::RhumbBearing,
                                  fields::RhumbDistance,
                                  &SentenceValues::bwrBearingTrue,
                                  &SentenceValues::bwrBearingMag,
                                  &SentenceValues::bwrDistance,
                                  SentenceCounts::Kind::Bwr,
                                  Area::Waypoint,
                                  "BWR"};

// The talkers named beside the bearing: Loran-C, Loran, integrated instrument.
constexpr const char* NamedTalkers[] = {"LC", "LG", "II"};

AfterShowing showBearing(ShowContext& show, const BearingLayout& layout) {
    MonitorState& s = show.state;
    const SentenceValues& v = show.values;
    s.counts.count(layout.counted);
    const std::string& bearingTrue = v.*layout.bearingTrue;
    if (bearingTrue.empty()) {
        blankValue(show.con, layout.bearing);
        blankValue(show.con, layout.distance);
        blankValue(show.con, fields::WaypointId);
        s.name.hide(show.con);
        s.crossTrack.holdScale(show.con);
    } else {
        s.crossTrack.releaseScale();
        showValue(show.con, layout.bearing, bearingText(bearingTrue, v.*layout.bearingMag));
        showValue(show.con, layout.distance, distanceText(v.*layout.distanceValue));
        for (const char* talker : NamedTalkers)
            if (v.headerField == std::string("$") + talker + layout.type)
                showValue(show.con,
                          {layout.bearing.row, fields::TalkerColumn, layout.bearing.lastColumn},
                          std::string(" ") + talker + " ");
        showWaypointId(show);
    }
    s.areas.updated(layout.area);
    return AfterShowing::PassEnd;
}

void showFixTypeAndSatellites(console::Console& con, const SentenceValues& v) {
    showValue(con, fields::FixType, fixTypeText(v.fixQuality));
    showValue(con, fields::SatellitesInUse, satellitesInUseText(v.satellitesInUse));
}

bool firstOfSet(const std::string& messageNumber) {
    const auto digit = messageNumber.find_first_not_of('0');
    return digit != std::string::npos && messageNumber.substr(digit) == "1";
}

}  // namespace

AfterShowing showGreatCircle(ShowContext& show) {
    return showBearing(show, GreatCircle);
}

AfterShowing showRhumbLine(ShowContext& show) {
    return showBearing(show, RhumbLine);
}

// The course and speed of a VTG or an RMC, counted or not.
void showCourseValues(ShowContext& show) {
    MonitorState& s = show.state;
    const SentenceValues& v = show.values;
    if (show.mode == MonitorMode::Navigation) {
        showValue(show.con, fields::Course, navigationCourseText(v.courseTrue, v.courseMag));
    } else {
        showValue(show.con, fields::Course, gpsCourseText(v.courseTrue));
        showValue(show.con, fields::Variation, variationText(v.magVariation, v.magVariationDir));
        s.areas.updated(Area::Lower);
    }
    showValue(show.con, fields::Speed, speedText(v.speedKnots));
    s.areas.updated(Area::Course);
}

AfterShowing showCourse(ShowContext& show) {
    show.state.counts.count(SentenceCounts::Kind::Course);
    showCourseValues(show);
    return AfterShowing::PassEnd;
}

AfterShowing showPosition(ShowContext& show) {
    const SentenceValues& v = show.values;
    show.state.counts.count(SentenceCounts::Kind::Gll);
    showValue(show.con, fields::Latitude, latitudeText(v.gllLatitude, v.gllLatHemisphere));
    showValue(show.con, fields::Longitude, longitudeText(v.gllLongitude, v.gllLonHemisphere));
    show.state.areas.updated(Area::Position);
    return AfterShowing::PassEnd;
}

// A GGA's or RMC's position where no GLL comes: shown, and logged, as a
// GLL's would be, without counting as one.
void showStandInPosition(ShowContext& show, const std::string& latitude,
                         const std::string& latHemisphere, const std::string& longitude,
                         const std::string& lonHemisphere) {
    if (latitude.empty() || longitude.empty()) return;
    showValue(show.con, fields::Latitude, latitudeText(latitude, latHemisphere));
    showValue(show.con, fields::Longitude, longitudeText(longitude, lonHemisphere));
    show.state.areas.updated(Area::Position);
    show.log.latitude = latitude;
    show.log.latHemisphere = latHemisphere;
    show.log.longitude = longitude;
    show.log.lonHemisphere = lonHemisphere;
}

// In GPS mode the course, as always; in navigation mode, where it is read
// only to stand in, the course where no VTG comes. Its position, where it
// is valid and no GLL comes.
AfterShowing showRmc(ShowContext& show) {
    const SentenceValues& v = show.values;
    if (show.mode == MonitorMode::Gps)
        showCourse(show);
    else if (show.needs.course)
        showCourseValues(show);
    if (show.needs.position && v.rmcStatus == "A")
        showStandInPosition(show, v.rmcLatitude, v.rmcLatHemisphere, v.rmcLongitude,
                            v.rmcLonHemisphere);
    return AfterShowing::PassEnd;
}

// In GPS mode the fix, as always, where a quality of 0 asks for a redraw;
// the position of a fix where no GLL comes.
AfterShowing showGga(ShowContext& show) {
    const SentenceValues& v = show.values;
    if (show.mode == MonitorMode::Gps) {
        if (v.fixQuality == "0") {
            emptyLogValues(show.log, show.values);
            return AfterShowing::Redraw;
        }
        showFixTypeAndSatellites(show.con, v);
    }
    if (show.needs.position && !v.fixQuality.empty() && v.fixQuality != "0")
        showStandInPosition(show, v.ggaLatitude, v.ggaLatHemisphere, v.ggaLongitude,
                            v.ggaLonHemisphere);
    return AfterShowing::PassEnd;
}

// A receiver of several constellations sends a set per talker every
// second: only the first message of a set counts as an update, or the
// other areas would be taken for stopped.
AfterShowing showSatellitesInView(ShowContext& show) {
    const SentenceValues& v = show.values;
    const std::string shown =
        show.inView.note(talkerOf(v.headerField), v.gsvSignal, v.satellitesInView);
    show.log.satellitesInView = shown;
    showValue(show.con, fields::SatellitesInView, shown);
    if (firstOfSet(v.gsvMessageNumber)) show.state.areas.updated();
    return AfterShowing::PassEnd;
}

AfterShowing showDilution(ShowContext& show) {
    // On the screen's own ground, in the box at the top left.
    writeField(show.con, fields::Pdop, Yellow, LightBlue, show.values.pdop);
    writeField(show.con, fields::Hdop, Yellow, LightBlue, show.values.hdop);
    return AfterShowing::PassEnd;
}

// RMB and XTE both carry the cross track error: each showing of it is
// counted towards the loop head's full round.
AfterShowing showCrossTrack(ShowContext& show) {
    show.state.counts.count(SentenceCounts::Kind::Xte);
    show.state.crossTrack.update(show.con, show.values);
    return AfterShowing::PassEnd;
}

AfterShowing showRoute(ShowContext& show) {
    MonitorState& s = show.state;
    const SentenceValues& v = show.values;
    const bool noDestination = v.destinationId.empty();
    if (noDestination) s.counts.countMissingDestination();
    if (s.counts.routeLost()) {
        // No route: the scale, the bar above it and the line below go.
        show.con.printAt(ScaleRow, ScaleColumn, Yellow, LightBlue, std::string(ScaleWidth, ' '));
        s.crossTrack.erase(show.con);
        blankValue(show.con, fields::WaypointId);
        blankValue(show.con, fields::RhumbBearing);
        blankValue(show.con, fields::RhumbDistance);
    }
    if (!noDestination) {
        // The route is back: the redraw starts afresh, its count with it.
        if (s.counts.routeLost()) return AfterShowing::Redraw;
        showWaypointId(show);
    }
    s.areas.updated(Area::Waypoint);
    if (!noDestination) {
        showValue(show.con, fields::RouteDistance, routeDistanceText(v.bwrDistance));
        showValue(show.con, fields::RouteBearing, routeBearingText(v.bwrBearingTrue));
        if (v.closingVelocity.empty())
            blankValue(show.con, fields::RhumbDistance);
        else
            showValue(show.con, fields::ClosingVelocity, closingVelocityText(v.closingVelocity));
    }
    s.counts.count(SentenceCounts::Kind::Bwr);
    return showCrossTrack(show);
}

void showNoFix(console::Console& con) {
    showValue(con, fields::FixType, "//  None");
}

// A plain GPS fix leaves "None" to the next GGA; every other quality names
// itself at once.
void showFixRegained(console::Console& con, const SentenceValues& v) {
    if (v.fixQuality != "1") showValue(con, fields::FixType, fixTypeText(v.fixQuality));
    showValue(con, fields::SatellitesInUse, satellitesInUseText(v.satellitesInUse));
}

void trimNameBand(console::Console& con, const NameBand& name) {
    if (!name.shown()) return;
    for (int row : {fields::WaypointId.row, fields::WaypointId.row + 1})
        con.printAt(row, NameTrimColumn, Yellow, LightBlue, std::string(NameTrimWidth, ' '));
}

}  // namespace monitor
