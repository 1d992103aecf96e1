#include "monitor/data_log.h"

#include <string>

#include "devices/ports.h"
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
std::string fixTypeColumn(const std::string& fixType) {
    if (fixType.empty()) return {};
    std::string text(fixTypeWord(fixType));
    text.resize(13, ' ');
    return text;
}

// The blank runs after variable-length values that bring the next value
// under its heading for the usual field lengths.
struct Fillers {
    std::string fix, latitude, longitude, course, bearing, distance, closingVelocity, pdop;

    explicit Fillers(const LogValues& log) {
        fix = blanks(log.fixType.empty() ? 13 : 0);
        latitude = blanks(log.latitude.size() == 8 ? 2 : 3);
        longitude = blanks(log.longitude.size() == 9 ? 2 : 3);
        course = blanks(log.course.size() == 3 ? 5 : 3);
        // Without a bearing there is no waypoint: one run covers the three
        // columns.
        const bool noBearing = log.bearing.empty();
        bearing = blanks(noBearing ? 32 : log.bearing.size() == 3 ? 8 : 6);
        distance = blanks(noBearing ? 0 : log.range.size() == 3 ? 9 : 7);
        closingVelocity = blanks(noBearing                         ? 0
                                 : log.closingVelocity.empty()     ? 9
                                 : log.closingVelocity.size() == 3 ? 6
                                                                   : 4);
        pdop = blanks(log.pdop.size() == 3 ? 2 : 1);
    }
};

}  // namespace

void printDataLog(devices::Channels& channels, const LogValues& log, const SentenceValues& values) {
    channels.closeChannel(Printer);
    channels.openChannel(Printer, devices::portRow(devices::Port::Lpt1).name,
                         devices::Direction::Output);
    const std::string fixType = fixTypeColumn(log.fixType);
    const Fillers f(log);

    channels.writeLine(Printer, Rule);
    channels.writeText(Printer, "Date   Time   Type of Fix  ");
    channels.writeLine(Printer, "Latitude   Longitude   COG/Tr  SOG/Kts");
    channels.writeText(Printer, values.utcDate + " " + values.utcTime + " " + fixType + f.fix +
                                    log.latitude + log.latHemisphere + f.latitude);
    channels.writeLine(Printer, log.longitude + first(log.lonHemisphere, 1) + f.longitude +
                                    log.course + f.course + log.speed);
    channels.writeLine(Printer, "");
    channels.writeLine(Printer, "WptBrg/Tr  WptDist/NM  WCV/Kts  MagVar/Deg  SIV/SIU  PDOP/HDOP");
    channels.writeText(Printer, log.bearing + f.bearing + log.range + f.distance +
                                    log.closingVelocity + f.closingVelocity +
                                    last(log.magVariation, 4) + first(log.magVariationDir, 1));
    channels.writeLine(Printer, "       " + log.satellitesInView + "   " + log.satellitesInUse +
                                    "  " + log.pdop + f.pdop + log.hdop);
    channels.writeLine(Printer, "");
    channels.writeLine(Printer, "XTE/NM                 Wpt/Name");
    channels.writeLine(Printer, log.xte + " " + log.trackSide + "      " + log.destinationId +
                                    "  " + log.waypointName);
    channels.writeLine(Printer, Rule);
    // The block is whole: a CUPS queue gets it now, into the visit's job,
    // even if the visit then ends by a signal.
    channels.closeChannel(Printer);
}

}  // namespace monitor
