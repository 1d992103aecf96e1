// Latitudes and longitudes between the library's fields (DDMM.MMMH and
// DDDMM.MMMH) and GPX's decimal degrees, through whole thousandths of a
// minute so that nothing is lost on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

enum class Axis { Latitude, Longitude };

// Thousandths of a minute of arc, north and east positive.
using Thousandths = std::int64_t;

inline constexpr Thousandths PerDegree = 60000;
// The most the library editor takes: 89 degrees 59.999 minutes of latitude
// and 179 degrees 59.999 minutes of longitude, north, south, east or west.
inline constexpr Thousandths EditorLatitudeLimit = 90 * PerDegree - 1;
inline constexpr Thousandths EditorLongitudeLimit = 180 * PerDegree - 1;

// The field's text for a position: "5038.260N", "00138.767W". Zero is north
// and west, as a blank record has it.
std::string fieldText(Thousandths value, Axis axis);

// The position a field stands for in GPX: its digits read at their places
// (a character that is no digit counts as 0), south and west negative,
// held within -90..90 and -180..180, and 180 degrees east given as -180
// because GPX's longitudes stop short of +180. Any text has one, so every
// record that loads can be written.
Thousandths exportedPosition(std::string_view field, Axis axis);

// `value` held within the editor's limits.
Thousandths heldToEditor(Thousandths value, Axis axis);

// The editor's limit as a navigator reads it: "89°59.999'".
std::string editorLimitText(Axis axis);

// Decimal degrees with nine decimals, which rounds back to the same
// thousandth of a minute: "-1.646116667".
std::string degreesText(Thousandths value);

// A decimal degrees value of a GPX file rounded to the nearest thousandth
// of a minute; none when it is no number or lies outside -90..90 (latitude)
// or -180..180 (longitude).
std::optional<Thousandths> positionOfDegrees(std::string_view text, Axis axis);

// A position as an NMEA sentence gives it, degrees and minutes
// ("5038.2601", "00138.767") and its hemisphere letter ("N", "W"), rounded
// to the nearest thousandth of a minute, and 180 degrees east given as
// -180 as above; none when it is no such number, its minutes reach 60, it
// lies beyond the pole or 180 degrees, or the letter is not the axis's.
std::optional<Thousandths> positionOfNmea(std::string_view text, std::string_view hemisphere,
                                          Axis axis);

}  // namespace exchange
