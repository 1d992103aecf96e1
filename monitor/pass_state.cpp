/*
 * Turns the display updates of each monitor pass into screen upkeep. endPass adds the pass's
 * updates to a running total and, at eight or more, runs check and then blank, which clears the
 * areas that got no update in that round. takePassUpdates returns the same pass count, for
 * ActivityBar::advance, and zeroes it, so it has to come after endPass, or endPass would add
 * nothing.
 */
#include "monitor/pass_state.h"

#include <algorithm>
#include <string>
#include <utility>

#include "console/frame.h"
#include "monitor/value_fields.h"

namespace monitor {

namespace {

using console::Black;
using console::LightBlue;
using console::White;
using console::Yellow;

// The DR marker of the area check, beside the "Current" heading.
constexpr int MarkerRow = 7;
constexpr int MarkerColumn = 66;
constexpr int MarkerWidth = 6;

// The activity bar's ground on row 5.
constexpr int BarRow = 5;
constexpr int BarStart = 37;
constexpr int BarEnd = 65;

template <std::size_t N>
void blankArea(console::Console& con, const std::array<ValueField, N>& area) {
    for (const ValueField& field : area) blankValue(con, field);
}

}  // namespace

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
    // The surplus is dropped: passes of 5 and 4 updates make 9, which runs the check and restarts
    // at 0, not 1.
    updatesSinceCheck_ = 0;
    check(con, crossTrack);
    blank(con, name);
}

void ValueAreas::check(console::Console& con, const CrossTrack& crossTrack) {
    // A count of 1 matches neither branch and leaves the marker as it stands.
    if (crossTrack.invalidStatusCount() == 2) {
        con.printAt(MarkerRow, MarkerColumn, Black, White, " DR ");
        con.printAt(MarkerRow, MarkerColumn + 4, Black, LightBlue,
                    console::glyphText<console::LeftHalfBlock>);
    } else if (crossTrack.invalidStatusCount() == 0) {
        con.printAt(MarkerRow, MarkerColumn, Yellow, LightBlue, std::string(MarkerWidth, ' '));
    }
    // blank reads lastChecked_, so the finished round moves there before the new one starts empty.
    lastChecked_ = refreshed_;
    refreshed_ = AreaSet{};
}

void ValueAreas::blank(console::Console& con, NameBand& name) const {
    if (lastChecked_.all()) return;
    const auto missing = [&](Area area) { return !lastChecked_.has(area); };
    if (missing(Area::Lower)) blankArea(con, fields::LowerArea);
    if (missing(Area::Waypoint)) blankArea(con, fields::WaypointArea);
    if (missing(Area::Course)) blankArea(con, fields::CourseArea);
    if (missing(Area::Position)) blankArea(con, fields::PositionArea);
    // Besides blanking the band, hide makes lookUp return at once until reveal is called.
    if (missing(Area::Waypoint) && missing(Area::Lower)) {
        blankValue(con, fields::WaypointId);
        if (name.shown()) name.hide(con);
    }
}

int ValueAreas::takePassUpdates() {
    return std::exchange(passUpdates_, 0);
}

void ActivityBar::advance(console::Console& con, int updates) {
    activityCount_ += updates;
    int activityColumn = activityCount_ + BarStart;
    // With 27 counted, 3 more give column 67, held at 65; the count restarts at -1, so the next
    // single update lands on column 37.
    if (activityColumn >= BarEnd) {
        activityColumn = BarEnd;
        activityCount_ = -1;
    }
    if (activityColumn >= BarStart)
        con.printAt(BarRow, BarStart, Yellow, LightBlue,
                    std::string(activityColumn - BarStart + 1, console::RightGuillemet));
    if (activityColumn == BarEnd)
        con.printAt(BarRow, BarStart, Yellow, LightBlue,
                    std::string(BarEnd - BarStart + 1, console::Blank));
}

}  // namespace monitor
