#include "monitor/data_log.h"

#include <string>

#include "devices/open_strings.h"
#include "monitor/fix_type.h"

namespace monitor {

namespace {

constexpr int Printer = 3;

const std::string Rule(65, '-');

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string first(const std::string& text, std::size_t n) {
    return text.substr(0, n);
}

std::string last(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

// The fix quality kept from GGA as the text of its column, the same word
// as on the screen; a quality without one leaves the column blank.
std::string fixTypeText(const std::string& logFixType) {
    if (logFixType.empty()) return {};
    std::string text(fixTypeWord(logFixType));
    text.resize(13, ' ');
    return text;
}

// The blank runs after variable-length values that bring the next value
// under its heading for the usual field lengths.
struct Fillers {
    std::string fix, latitude, longitude, course, bearing, distance, closingVelocity, pdop;

    explicit Fillers(const LogValues& log) {
        fix = blanks(log.logFixType.empty() ? 13 : 0);
        latitude = blanks(log.logLatitude.size() == 8 ? 2 : 3);
        longitude = blanks(log.logLongitude.size() == 9 ? 2 : 3);
        course = blanks(log.logCourse.size() == 3 ? 5 : 3);
        // Without a bearing there is no waypoint: one run covers the three
        // columns.
        const bool noBearing = log.logBearing.empty();
        bearing = blanks(noBearing ? 32 : log.logBearing.size() == 3 ? 8 : 6);
        distance = blanks(noBearing ? 0 : log.logRange.size() == 3 ? 9 : 7);
        closingVelocity = blanks(noBearing                            ? 0
                                 : log.logClosingVelocity.empty()     ? 9
                                 : log.logClosingVelocity.size() == 3 ? 6
                                                                      : 4);
        pdop = blanks(log.logPdop.size() == 3 ? 2 : 1);
    }
};

}  // namespace

void printDataLog(devices::Channels& channels, const LogValues& log, const SentenceValues& values) {
    channels.closeChannel(Printer);
    channels.openChannel(Printer, devices::PrinterPorts[0], devices::Direction::Output);
    const std::string fixType = fixTypeText(log.logFixType);
    const Fillers f(log);

    channels.writeLine(Printer, Rule);
    channels.writeText(Printer, "Date   Time   Type of Fix  ");
    channels.writeLine(Printer, "Latitude   Longitude   COG/Tr  SOG/Kts");
    channels.writeText(Printer, values.utcDate + " " + values.utcTime + " " + fixType + f.fix +
                                    log.logLatitude + log.logLatHemisphere + f.latitude);
    channels.writeLine(Printer, log.logLongitude + first(log.logLonHemisphere, 1) + f.longitude +
                                    log.logCourse + f.course + log.logSpeed);
    channels.writeLine(Printer, "");
    channels.writeLine(Printer, "WptBrg/Tr  WptDist/NM  WCV/Kts  MagVar/Deg  SIV/SIU  PDOP/HDOP");
    channels.writeText(Printer, log.logBearing + f.bearing + log.logRange + f.distance +
                                    log.logClosingVelocity + f.closingVelocity +
                                    last(log.logMagVariation, 4) +
                                    first(log.logMagVariationDir, 1));
    channels.writeLine(Printer, "       " + log.logSatellitesInView + "   " +
                                    log.logSatellitesInUse + "  " + log.logPdop + f.pdop +
                                    log.logHdop);
    channels.writeLine(Printer, "");
    channels.writeLine(Printer, "XTE/NM                 Wpt/Name");
    channels.writeLine(Printer, log.logXte + " " + log.logTrackSide + "      " +
                                    log.logDestinationId + "  " + log.waypointName);
    channels.writeLine(Printer, Rule);
    // The block is whole: a CUPS queue gets it now, into the visit's job,
    // even if the visit then ends by a signal.
    channels.closeChannel(Printer);
}

}  // namespace monitor
