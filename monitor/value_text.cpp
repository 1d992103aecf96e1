/*
 * Joins values, units and signs into display texts without turning any value into a number, so
 * leading zeros and decimals stay as they came. The show functions pass the result to showValue,
 * which fits it to the field. The small helpers at the top cut strings and replace the unit of an
 * empty value.
 */
#include "monitor/value_text.h"

#include <string_view>

#include "console/terminal/glyphs.h"
#include "monitor/fix_type.h"

namespace monitor {

namespace {

using console::Degree;

std::string first(const std::string& text, std::size_t n) {
    return text.substr(0, n);
}

std::string after(const std::string& text, std::size_t n) {
    // substr throws when its start lies past the end, so a text shorter than n must not reach it.
    return text.size() > n ? text.substr(n) : std::string();
}

std::string last(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

// A value's unit and degree sign, or blanks in their place when the value
// is empty.
std::string unit(const std::string& value, std::string_view text) {
    // As many blanks as the unit has characters, so what follows keeps its column.
    return value.empty() ? std::string(text.size(), ' ') : std::string(text);
}

std::string degrees(std::string_view unitText) {
    return Degree + std::string(unitText);
}

}  // namespace

std::string bearingText(const std::string& bearingTrue, const std::string& bearingMag) {
    // The true bearing's unit is unconditional: showBearing blanks the field instead of calling
    // this when that bearing is empty.
    return " " + bearingTrue + degrees("Tr") + "  " + bearingMag +
           unit(bearingMag, degrees("Mag "));
}

std::string distanceText(const std::string& distance) {
    return "      " + distance + unit(distance, " NM       ");
}

std::string navigationCourseText(const std::string& courseTrue, const std::string& courseMag) {
    // "045" with five blanks takes as many cells as "045.0" with three.
    return " " + courseTrue + unit(courseTrue, degrees("Tr")) + "  " + courseMag +
           unit(courseMag, degrees("Mag")) + (courseTrue.size() == 3 ? "     " : "   ");
}

std::string gpsCourseText(const std::string& courseTrue) {
    return "     " + courseTrue + unit(courseTrue, degrees(" True")) +
           (courseTrue.size() == 3 ? "        " : "       ");
}

std::string speedText(const std::string& speed) {
    return "     " + speed + unit(speed, "  Kts");
}

std::string latitudeText(const std::string& latitude, const std::string& hemisphere) {
    if (latitude.empty()) return {};
    // Two digits of degrees: "5038.281" splits into "50" and "38.281".
    return "  " + first(latitude, 2) + Degree + after(latitude, 2) + "'" + hemisphere;
}

std::string longitudeText(const std::string& longitude, const std::string& hemisphere) {
    if (longitude.empty()) return {};
    // Longitude has three digits of degrees, so "00138.715" splits into "001" and "38.715".
    return " " + first(longitude, 3) + Degree + after(longitude, 3) + "'" + first(hemisphere, 1);
}

std::string variationText(const std::string& variation, const std::string& direction) {
    if (variation.empty()) return {};
    std::string letter = first(direction, 1);
    if (!letter.empty() && letter[0] >= 'a' && letter[0] <= 'z')
        letter[0] = static_cast<char>(letter[0] - 'a' + 'A');
    // "001.2" loses its first digit here, and a direction "w" has become "W".
    return last(variation, 4) + Degree + letter;
}

std::string waypointIdText(const std::string& destinationId) {
    return " " + first(destinationId, 3) + " ";
}

std::string routeBearingText(const std::string& bearingTrue) {
    return bearingTrue + unit(bearingTrue, degrees("Tr"));
}

std::string routeDistanceText(const std::string& distance) {
    return distance + unit(distance, " NM");
}

std::string closingVelocityText(const std::string& velocity) {
    // No blanks for an empty velocity: showRoute calls this only when there is one.
    return velocity + " Kts";
}

std::string fixTypeText(const std::string& fixQuality) {
    return "//  " + std::string(fixTypeWord(fixQuality));
}

std::string satellitesInUseText(const std::string& satellitesInUse) {
    return "//  " + satellitesInUse;
}

}  // namespace monitor
