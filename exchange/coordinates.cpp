/*
 * Turns position text into signed counts of thousandths of a minute and back, so that the text
 * forms meet in one exact integer. Library fields are read leniently and held within range, while
 * decimal degrees and NMEA text give no value when malformed or out of range. The field and NMEA
 * readers share digitsAt, which cannot fail, so the NMEA reader checks its characters first.
 * Nothing is kept between calls.
 */
#include "exchange/coordinates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "exchange/blanks.h"

namespace exchange {

namespace {

int degreeDigits(Axis axis) {
    return axis == Axis::Latitude ? 2 : 3;
}

Thousandths limit(Axis axis) {
    return (axis == Axis::Latitude ? 90 : 180) * PerDegree;
}

char negativeHemisphere(Axis axis) {
    return axis == Axis::Latitude ? 'S' : 'W';
}

// A place past the end or holding no digit still counts as a place, so "5x38.260N" reads as 50
// degrees, not 5.
Thousandths digitsAt(std::string_view field, std::size_t from, std::size_t count) {
    Thousandths value = 0;
    for (std::size_t at = from; at < from + count; ++at) {
        const char c = at < field.size() ? field[at] : '0';
        value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return value;
}

}  // namespace

std::string fieldText(Thousandths value, Axis axis) {
    const Thousandths magnitude = std::llabs(value);
    char hemisphere;
    if (value > 0)
        hemisphere = axis == Axis::Latitude ? 'N' : 'E';
    else if (value < 0)
        hemisphere = negativeHemisphere(axis);
    else
        hemisphere = axis == Axis::Latitude ? 'N' : 'W';
    char text[48];
    // -98767 splits into 98767 / 60000 = 1, then 38767 / 1000 = 38 and 767, giving "00138.767W".
    std::snprintf(text, sizeof text, "%0*lld%02lld.%03lld%c", degreeDigits(axis),
                  static_cast<long long>(magnitude / PerDegree),
                  static_cast<long long>(magnitude % PerDegree / 1000),
                  static_cast<long long>(magnitude % 1000), hemisphere);
    return text;
}

Thousandths exportedPosition(std::string_view field, Axis axis) {
    const std::size_t degrees = degreeDigits(axis);
    // The + 3 steps over two minute digits and the point, whatever character stands there.
    // "5038.260N" gives 50 * 60000 + 38 * 1000 + 260 = 3038260. Minutes of 60 or more carry into
    // the degrees.
    Thousandths value = digitsAt(field, 0, degrees) * PerDegree +
                        digitsAt(field, degrees, 2) * 1000 + digitsAt(field, degrees + 3, 3);
    // Held before the sign is applied, so one comparison serves both hemispheres.
    if (value > limit(axis)) value = limit(axis);
    const std::size_t hemisphereAt = degrees + 6;
    const char hemisphere = hemisphereAt < field.size() ? field[hemisphereAt] : ' ';
    if (hemisphere == negativeHemisphere(axis)) value = -value;
    // Must follow the sign: 180 west is negative by now, so only 180 east is turned over.
    if (axis == Axis::Longitude && value == limit(axis)) value = -value;
    return value;
}

Thousandths heldToEditor(Thousandths value, Axis axis) {
    const Thousandths most = axis == Axis::Latitude ? EditorLatitudeLimit : EditorLongitudeLimit;
    return std::clamp(value, -most, most);
}

std::string editorLimitText(Axis axis) {
    const Thousandths most = axis == Axis::Latitude ? EditorLatitudeLimit : EditorLongitudeLimit;
    char text[32];
    std::snprintf(
        text, sizeof text, "%lld°%02lld.%03lld'", static_cast<long long>(most / PerDegree),
        static_cast<long long>(most % PerDegree / 1000), static_cast<long long>(most % 1000));
    return text;
}

// Adding 1 before dividing by 3 rounds to nearest: 98767 gives 4938350001 / 3 = 1646116667. The
// minus is printed apart because below one degree the whole part is 0 and could not carry it.
std::string degreesText(Thousandths value) {
    // Nanodegrees: a thousandth of a minute is 50000/3 of them.
    const long long nano = (std::llabs(value) * 50000 + 1) / 3;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%09lld", value < 0 ? "-" : "", nano / 1000000000,
                  nano % 1000000000);
    return text;
}

std::optional<Thousandths> positionOfDegrees(std::string_view text, Axis axis) {
    text = trimmed(text);
    // xsd:decimal allows a plus sign, which from_chars does not.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // from_chars takes a minus itself, so "+-1" would otherwise pass as -1.
        if (text.starts_with('-')) return std::nullopt;
    }
    double degrees = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), degrees, std::chars_format::fixed);
    // The whole text must be used up: "1e2" stops at the e and is refused. The parser also accepts
    // "inf" and "nan", hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(degrees))
        return std::nullopt;
    const double bound = axis == Axis::Latitude ? 90 : 180;
    if (degrees < -bound || degrees > bound) return std::nullopt;
    // Unlike the other two readers, this one leaves 180 degrees east positive.
    return static_cast<Thousandths>(std::llround(degrees * PerDegree));
}

std::optional<Thousandths> positionOfNmea(std::string_view text, std::string_view hemisphere,
                                          Axis axis) {
    const bool latitude = axis == Axis::Latitude;
    int sign;
    if (hemisphere == (latitude ? "N" : "E"))
        sign = 1;
    else if (hemisphere == (latitude ? "S" : "W"))
        sign = -1;
    else
        return std::nullopt;
    // Without a point, the whole text is degrees and minutes and the fraction is empty, which is
    // allowed; a point with nothing after it is not.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.size() < 2 || whole.size() > static_cast<std::size_t>(degreeDigits(axis)) + 2 ||
        !digits(whole) || !digits(fraction) || (point < text.size() && fraction.empty()))
        return std::nullopt;
    // Minutes are the last two digits, so degrees may come without leading zeros: "138.767" is 1
    // degree 38.767 minutes.
    const Thousandths minutes = digitsAt(whole, whole.size() - 2, 2);
    if (minutes >= 60) return std::nullopt;
    // Ten-thousandths and finer round to the nearest thousandth.
    Thousandths thousandths = digitsAt(fraction, 0, 3);
    // May reach 1000, which the sum below carries on: "8959.9996" becomes exactly 90 degrees.
    if (fraction.size() > 3 && fraction[3] >= '5') ++thousandths;
    const Thousandths value =
        digitsAt(whole, 0, whole.size() - 2) * PerDegree + minutes * 1000 + thousandths;
    // Checked after rounding, so "9000.0005" is refused as 5400001.
    if (value > limit(axis)) return std::nullopt;
    if (!latitude && value == limit(axis)) return -value;
    return sign * value;
}

}  // namespace exchange
