// Positions in degrees and their NMEA and library texts: ddmm.mmm and
// dddmm.mmm with a hemisphere letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sim {

// Degrees; north and east positive.
struct Position {
    double latitude = 0;
    double longitude = 0;
};

struct CoordinateText {
    std::string value;       // "4916.450" or "12311.120"
    std::string hemisphere;  // "N", "S", "E" or "W"
};

CoordinateText latitudeText(double latitude);
CoordinateText longitudeText(double longitude);

// A coordinate as the library holds it ("4916.450N", "12311.120W") or as a
// sentence carries it (value and hemisphere apart); empty when the text is
// not a coordinate of that kind.
std::optional<double> parseLatitude(std::string_view value, std::string_view hemisphere);
std::optional<double> parseLongitude(std::string_view value, std::string_view hemisphere);
std::optional<Position> parseLibraryPosition(std::string_view latitude, std::string_view longitude);

}  // namespace sim
