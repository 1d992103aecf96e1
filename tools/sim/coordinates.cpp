/*
 * Turns degrees into degree-and-minute text and reads such text back. Latitude and longitude share
 * one formatter and one parser, which differ only in the digits, letters and limit passed in. The
 * library form is split before its last character and goes through the same parser, so both forms
 * meet the same checks.
 */
#include "tools/sim/coordinates.h"

#include <cmath>
#include <cstdio>

namespace sim {

namespace {

CoordinateText format(double degrees, int degreeDigits, const char* positive,
                      const char* negative) {
    // Rounded to thousandths of a minute first, so 59.9996' never shows as 60.000'.
    const long long thousandths = std::llround(std::fabs(degrees) * 60000.0);
    // A degree has 60000 thousandths of a minute: 49.274167 gives 2956450, which is 49 whole
    // degrees and 16450 left over, written "4916.450".
    const long long whole = thousandths / 60000;
    const long long rest = thousandths % 60000;
    char text[24];
    std::snprintf(text, sizeof text, "%0*lld%02lld.%03lld", degreeDigits, whole, rest / 1000,
                  rest % 1000);
    return {text, degrees < 0 ? negative : positive};
}

// "ddmm.mmm" with `degreeDigits` digits of degrees; at least one decimal.
std::optional<double> parse(std::string_view value, std::string_view hemisphere,
                            std::size_t degreeDigits, char positive, char negative, double limit) {
    if (hemisphere.size() != 1 || (hemisphere[0] != positive && hemisphere[0] != negative))
        return std::nullopt;
    const std::size_t point = value.find('.');
    // The place of the point fixes the number of digits before it: "4916.450" must have it at
    // index 4. A missing point fails here too.
    if (point != degreeDigits + 2 || point + 1 >= value.size()) return std::nullopt;
    double degrees = 0;
    double minutes = 0;
    double scale = 0.1;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (i == point) continue;
        // Signs, blanks and a second point are refused here.
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        if (i < degreeDigits)
            degrees = degrees * 10 + digit;
        else if (i < point)
            minutes = minutes * 10 + digit;
        else {
            minutes += digit * scale;
            scale /= 10;
        }
    }
    if (minutes >= 60) return std::nullopt;
    const double result = degrees + minutes / 60;
    // 9000.000 is still a latitude, 9000.001 is not.
    if (result > limit) return std::nullopt;
    return hemisphere[0] == negative ? -result : result;
}

}  // namespace

CoordinateText latitudeText(double latitude) {
    return format(latitude, 2, "N", "S");
}

CoordinateText longitudeText(double longitude) {
    return format(longitude, 3, "E", "W");
}

std::optional<double> parseLatitude(std::string_view value, std::string_view hemisphere) {
    return parse(value, hemisphere, 2, 'N', 'S', 90);
}

std::optional<double> parseLongitude(std::string_view value, std::string_view hemisphere) {
    return parse(value, hemisphere, 3, 'E', 'W', 180);
}

std::optional<Position> parseLibraryPosition(std::string_view latitude,
                                             std::string_view longitude) {
    // On an empty text size() - 1 would wrap round and substr() would throw.
    if (latitude.empty() || longitude.empty()) return std::nullopt;
    const auto lat = parseLatitude(latitude.substr(0, latitude.size() - 1),
                                   latitude.substr(latitude.size() - 1));
    const auto lon = parseLongitude(longitude.substr(0, longitude.size() - 1),
                                    longitude.substr(longitude.size() - 1));
    if (!lat || !lon) return std::nullopt;
    return Position{*lat, *lon};
}

}  // namespace sim
