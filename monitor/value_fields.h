// Every value cell of the monitor screen by name, in one place: its row and
// the columns it spans. A value is written over its whole field, so that no
// cell keeps a character of a longer value before it; the value areas list
// their fields, so that blanking an area is a loop over them.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"

namespace monitor {

struct ValueField {
    int row;
    int column;
    int lastColumn;

    int width() const { return lastColumn - column + 1; }
};

namespace fields {

// The last column of the value areas (rows 8 to 18): a value, however
// long, stays inside its area.
inline constexpr int ValueEnd = 67;

// The destination's ID beside "Next Waypoint": a blank, three characters
// and a blank. Every redraw blanks it whole, so a BWC or BWR that blanks it
// again leaves the same screen as it ever did.
inline constexpr ValueField WaypointId{8, 29, 33};
inline constexpr ValueField Latitude{8, 53, ValueEnd};
inline constexpr ValueField Longitude{9, 53, ValueEnd};
inline constexpr ValueField Course{11, 47, ValueEnd};
inline constexpr ValueField Speed{12, 47, ValueEnd};
// Rows 14 and 15: the rhumb line (BWR) in navigation mode; the route's
// bearing and range and the closing velocity (RMB) in GPS mode.
inline constexpr ValueField RhumbBearing{14, 47, ValueEnd};
inline constexpr ValueField RhumbDistance{15, 47, ValueEnd};
inline constexpr ValueField RouteBearing{14, 48, 58};
inline constexpr ValueField RouteDistance{14, 59, ValueEnd};
inline constexpr ValueField ClosingVelocity{15, 53, ValueEnd};
// Rows 17 and 18: the great circle (BWC) in navigation mode; variation,
// fix type and satellites in GPS mode. The variation and the satellites in
// view end before the "//" of the fix type.
inline constexpr ValueField GreatCircleBearing{17, 47, ValueEnd};
inline constexpr ValueField GreatCircleDistance{18, 47, ValueEnd};
inline constexpr ValueField Variation{17, 50, 57};
inline constexpr ValueField FixType{17, 58, ValueEnd};
inline constexpr ValueField SatellitesInView{18, 54, 57};
inline constexpr ValueField SatellitesInUse{18, 58, ValueEnd};
// The talker named beside a BWC or BWR bearing (Loran-C, integrated
// instrument): the last four cells of the bearing's row.
inline constexpr int TalkerColumn = 64;
// The dilution of precision in the box at the top left.
inline constexpr ValueField Pdop{2, 9, 14};
inline constexpr ValueField Hdop{3, 9, 14};

// The value areas, two rows each, as the area blanking clears them.
inline constexpr std::array PositionArea{Latitude, Longitude};
inline constexpr std::array CourseArea{Course, Speed};
inline constexpr std::array WaypointArea{RhumbBearing, RhumbDistance};
inline constexpr std::array LowerArea{GreatCircleBearing, GreatCircleDistance};

}  // namespace fields

// A text in its field in the colours given, cut or padded to the field's
// width.
void writeField(console::Console& con, const ValueField& field, int foreground, int background,
                std::string_view text);
// A value text in its field, black on light grey.
void showValue(console::Console& con, const ValueField& field, std::string_view text);
// The field blank, in the value colours.
void blankValue(console::Console& con, const ValueField& field);

}  // namespace monitor
