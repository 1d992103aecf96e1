/*
 * Turns a Fix, and for the steering sentences a Steering too, into NMEA 0183 sentences. The small
 * helpers settle width and decimals, the sentence functions join the pieces with commas, and
 * devices::checksummed finishes each body. When the fix is not valid, fields go blank but their
 * commas stay, because a reader finds a field by counting commas. RMC and GLL still send the
 * position then, flagged "V".
 */
#include "tools/sim/sentences.h"

#include <cmath>
#include <cstdio>

#include "devices/nmea_checksum.h"
#include "tools/sim/navigation.h"

namespace sim {

namespace {

std::string number(const char* format, double value) {
    char text[32];
    // Cuts a text longer than 31 characters instead of running past the buffer.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "052.5": three digits before the point, so that 359.96 rounds to "000.0".
std::string bearing(double degrees) {
    // Rounded before the comparison, because the format alone would turn 359.96 into "360.0".
    const double tenths = std::round(normalDegrees(degrees) * 10) / 10;
    return number("%05.1f", tenths >= 360 ? 0 : tenths);
}

std::string miles(double value) {
    // Five places at least, the sign included: 12.34 gives "012.3", -2.5 gives "-02.5", and 1234.5
    // simply runs wider. Speeds use it too.
    return number("%05.1f", value);
}

// One digit of miles and two of hundredths, as instruments show the error
// (under ten miles).
std::string crossTrackMiles(double value) {
    // The sign is dropped here and sent by the callers as "L" or "R"; 12.3 is held at "9.99".
    return number("%.2f", std::fmin(std::fabs(value), 9.99));
}

std::string magnetic(const Fix& fix, double degreesTrue) {
    // East variation is subtracted: 5 true with 16 east is -11, which bearing() brings round to
    // "349.0".
    return bearing(degreesTrue - fix.variationEast);
}

// The FAA mode indicator of NMEA 2.3: autonomous, differential, not valid.
const char* mode(const Fix& fix) {
    if (!fix.valid) return "N";
    return fix.differential ? "D" : "A";
}

std::string position(Position p) {
    const CoordinateText lat = latitudeText(p.latitude);
    const CoordinateText lon = longitudeText(p.longitude);
    return lat.value + "," + lat.hemisphere + "," + lon.value + "," + lon.hemisphere;
}

std::string twoDigits(int value) {
    // Larger values are not cut: 7 gives "07", 120 gives "120".
    return number("%02.0f", value);
}

}  // namespace

std::string ggaSentence(const Fix& fix) {
    const int quality = !fix.valid ? 0 : fix.differential ? 2 : 1;
    // Three commas stand for the four blank position fields; the comma after the last one is added
    // below.
    const std::string where = fix.valid ? position(fix.position) : ",,,";
    const std::string dilution = fix.valid ? number("%.1f", fix.hdop) : "";
    // Both texts end in a comma, so the differential age and station that follow keep their
    // places, blank or not.
    const std::string altitude = fix.valid ? "2.4,M,47.0,M," : ",,,,";
    return devices::checksummed(
        "GPGGA," + fix.utcTime + "," + where + "," + std::to_string(quality) + "," +
        twoDigits(fix.valid ? static_cast<int>(fix.satellitesUsed.size()) : 0) + "," + dilution +
        "," + altitude + (fix.differential && fix.valid ? "3.0,0120" : ","));
}

std::string gsaSentence(const Fix& fix) {
    std::string body = fix.valid ? "GPGSA,A,3" : "GPGSA,A,1";
    // Twelve satellite fields whatever the number in use: with 8 used the last four are blank, and
    // those past the twelfth are left out.
    for (std::size_t i = 0; i < 12; ++i) {
        body += ",";
        if (fix.valid && i < fix.satellitesUsed.size()) body += twoDigits(fix.satellitesUsed[i]);
    }
    if (fix.valid)
        body += "," + number("%.1f", fix.pdop) + "," + number("%.1f", fix.hdop) + "," +
                number("%.1f", fix.vdop);
    else
        body += ",,,";
    return devices::checksummed(body);
}

std::vector<std::string> gsvSentences(const Fix& fix) {
    const std::size_t count = fix.satellites.size();
    // Four satellites to a message, rounded up: 9 need three messages. With none in view one
    // message still goes out, with the count "00".
    const std::size_t messages = count == 0 ? 1 : (count + 3) / 4;
    std::vector<std::string> result;
    for (std::size_t m = 0; m < messages; ++m) {
        std::string body = "GPGSV," + std::to_string(messages) + "," + std::to_string(m + 1) + "," +
                           twoDigits(static_cast<int>(count));
        // Message m starts at satellite 4 * m. The last one may be shorter and is not filled up:
        // of 9 satellites the third message carries one.
        for (std::size_t i = 4 * m; i < count && i < 4 * m + 4; ++i) {
            const Satellite& s = fix.satellites[i];
            // A signal of zero or less is sent as a blank field, the mark of a satellite that is
            // not tracked.
            body += "," + twoDigits(s.prn) + "," + twoDigits(s.elevation) + "," +
                    number("%03.0f", s.azimuth) + "," + (s.snr > 0 ? twoDigits(s.snr) : "");
        }
        result.push_back(devices::checksummed(body));
    }
    return result;
}

std::string rmcSentence(const Fix& fix) {
    // The sign becomes the letter: -3.5 gives "003.5,W", and zero counts as east.
    const std::string variation =
        number("%05.1f", std::fabs(fix.variationEast)) + "," + (fix.variationEast < 0 ? "W" : "E");
    // The single comma stands for two blank fields, speed and course.
    const std::string motion =
        fix.valid ? miles(fix.speedKnots) + "," + bearing(fix.courseTrue) : ",";
    return devices::checksummed("GPRMC," + fix.utcTime + "," + (fix.valid ? "A" : "V") + "," +
                                position(fix.position) + "," + motion + "," + fix.utcDate + "," +
                                variation + "," + mode(fix));
}

std::string gllSentence(const Fix& fix) {
    return devices::checksummed("GPGLL," + position(fix.position) + "," + fix.utcTime + "," +
                                (fix.valid ? "A" : "V") + "," + mode(fix));
}

std::string rmbSentence(const Fix& fix, const Steering& s) {
    if (!fix.valid) return devices::checksummed("GPRMB,V,,,,,,,,,,,,V,N");
    // The letter tells which way to steer: 0.25 gives "0.25,L" and -0.25 gives "0.25,R".
    return devices::checksummed(
        "GPRMB,A," + crossTrackMiles(s.crossTrack) + "," + (s.crossTrack >= 0 ? "L" : "R") + "," +
        s.originId + "," + s.destinationId + "," + position(s.destination) + "," +
        miles(s.rhumbLineDistance) + "," + bearing(s.rhumbLineBearing) + "," +
        miles(s.closingVelocity) + "," + (s.arrived ? "A" : "V") + "," + mode(fix));
}

namespace {

// Shared by BWC and BWR, which differ only in the header and in the bearing and distance handed
// in. Without a valid fix the time and the destination's id are still sent.
std::string bearingSentence(const char* header, const Fix& fix, const Steering& s,
                            double bearingTrue, double distance) {
    // The mode field after the identifier keeps the next sentence's header
    // out of the reader's last field of this one.
    if (!fix.valid)
        return devices::checksummed(std::string(header) + "," + fix.utcTime + ",,,,,,T,,M,,N," +
                                    s.destinationId + ",N");
    return devices::checksummed(std::string(header) + "," + fix.utcTime + "," +
                                position(s.destination) + "," + bearing(bearingTrue) + ",T," +
                                magnetic(fix, bearingTrue) + ",M," + miles(distance) + ",N," +
                                s.destinationId + "," + mode(fix));
}

}  // namespace

std::string bwcSentence(const Fix& fix, const Steering& s) {
    return bearingSentence("GPBWC", fix, s, s.greatCircleBearing, s.greatCircleDistance);
}

std::string bwrSentence(const Fix& fix, const Steering& s) {
    return bearingSentence("GPBWR", fix, s, s.rhumbLineBearing, s.rhumbLineDistance);
}

std::string vtgSentence(const Fix& fix) {
    if (!fix.valid) return devices::checksummed("GPVTG,,T,,M,,N,,K,N");
    // Speed goes out twice, in knots and in km/h at 1.852 km to the mile: 10 knots gives "010.0"
    // and "018.5".
    return devices::checksummed("GPVTG," + bearing(fix.courseTrue) + ",T," +
                                magnetic(fix, fix.courseTrue) + ",M," + miles(fix.speedKnots) +
                                ",N," + miles(fix.speedKnots * 1.852) + ",K," + mode(fix));
}

std::string xteSentence(const Fix& fix, const Steering& s) {
    if (!fix.valid) return devices::checksummed("GPXTE,V,V,,,N,N");
    // Same size limit and steering letter as in RMB, so the two sentences agree for one Steering.
    return devices::checksummed("GPXTE,A,A," + crossTrackMiles(s.crossTrack) + "," +
                                (s.crossTrack >= 0 ? "L" : "R") + ",N," + mode(fix));
}

}  // namespace sim
