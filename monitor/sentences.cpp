#include "monitor/sentences.h"

#include <algorithm>
#include <initializer_list>

namespace monitor {

namespace {

using Slot = std::string SentenceValues::*;
constexpr Slot Skip = nullptr;
using S = SentenceValues;

// Where each field after the header goes; Skip reads and drops it.
constexpr Slot BwcFields[] = {&S::utcTime, Skip,
                              Skip,        Skip,
                              Skip,        &S::bwcBearingTrue,
                              Skip,        &S::bwcBearingMag,
                              Skip,        &S::bwcDistance,
                              Skip,        &S::destinationId,
                              Skip};
constexpr Slot BwrFields[] = {Skip, Skip,
                              Skip, Skip,
                              Skip, &S::bwrBearingTrue,
                              Skip, &S::bwrBearingMag,
                              Skip, &S::bwrDistance,
                              Skip, &S::destinationId,
                              Skip};
constexpr Slot VtgFields[] = {&S::courseTrue, Skip, &S::courseMag, Skip, &S::speedKnots};
constexpr Slot RmcFields[] = {&S::utcTime,
                              Skip,
                              Skip,
                              Skip,
                              Skip,
                              Skip,
                              &S::speedKnots,
                              &S::courseTrue,
                              &S::utcDate,
                              &S::magVariation,
                              &S::magVariationDir};
constexpr Slot GllFields[] = {&S::gllLatitude, &S::gllLatHemisphere, &S::gllLongitude,
                              &S::gllLonHemisphere};
constexpr Slot GgaFields[] = {Skip, Skip, Skip, Skip, Skip, &S::fixQuality, &S::satellitesInUse};
constexpr Slot GsvFields[] = {Skip, &S::gsvMessageNumber, &S::satellitesInView};
constexpr Slot GsaFields[] = {Skip, Skip, Skip, Skip, Skip, Skip, Skip,     Skip,
                              Skip, Skip, Skip, Skip, Skip, Skip, &S::pdop, &S::hdop};
constexpr Slot RmbFields[] = {&S::xteStatus,
                              &S::xteMagnitude,
                              &S::steerDirection,
                              Skip,
                              &S::destinationId,
                              Skip,
                              Skip,
                              Skip,
                              Skip,
                              &S::bwrDistance,
                              &S::bwrBearingTrue,
                              &S::closingVelocity};
constexpr Slot XteFields[] = {&S::xteStatus, Skip, &S::xteMagnitude, &S::steerDirection, Skip};

template <std::size_t N>
void readFields(const Slot (&slots)[N], const FieldReader& readField, SentenceValues& values) {
    for (Slot slot : slots) {
        std::string field = readField();
        if (slot) values.*slot = withoutChecksum(std::move(field));
    }
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A GSV message lists at most four satellites of four fields each, then,
// from NMEA 4.11 on, the signal they were seen on.
constexpr int MostGsvTailFields = 4 * 4 + 1;

// The fields after a GSV's count, up to its end: the checksum, or the start
// of the next sentence that a line without one runs into. A count of
// fields one more than whole satellites ends in the signal.
SentenceTail readGsvTail(const FieldReader& readField, SentenceValues& v) {
    SentenceTail tail;
    v.gsvSignal.clear();
    std::string last;
    int items = 0;
    while (tail.extraFields < MostGsvTailFields) {
        std::string field = readField();
        ++tail.extraFields;
        const auto start = field.find_first_of("$!");
        const auto star = field.find('*');
        if (start != std::string::npos) {
            // The next sentence's header: the reader takes it, as it would
            // have without this look ahead.
            --tail.extraFields;
            if (start > 0 || star < start) {
                last = field.substr(0, std::min(start, star));
                ++items;
            }
            tail.nextHeader = std::move(field);
            break;
        }
        last = field.substr(0, star);
        ++items;
        if (star != std::string::npos) break;
    }
    if (items % 4 == 1) v.gsvSignal = last;
    return tail;
}

struct Test {
    SentenceType type;
    const char* name;
};

constexpr Test NavigationTests[] = {{SentenceType::Bwc, "BWC"},
                                    {SentenceType::Vtg, "VTG"},
                                    {SentenceType::Bwr, "BWR"},
                                    {SentenceType::Gll, "GLL"},
                                    {SentenceType::Xte, "XTE"}};
constexpr Test GpsTests[] = {{SentenceType::Gll, "GLL"}, {SentenceType::Rmc, "RMC"},
                             {SentenceType::Gga, "GGA"}, {SentenceType::Gsv, "GSV"},
                             {SentenceType::Gsa, "GSA"}, {SentenceType::Rmb, "RMB"}};

template <std::size_t N>
SentenceType firstMatch(std::string_view header, const Test (&tests)[N]) {
    for (const Test& test : tests)
        if (headerNames(header, test.name)) return test.type;
    return SentenceType::None;
}

void copyTrackSide(const std::string& steerDirection, std::string& trackSide) {
    if (steerDirection == "L")
        trackSide = "RightOfTrack";
    else if (steerDirection == "R")
        trackSide = "LeftOfTrack ";
    else if (steerDirection.empty())
        trackSide.clear();
}

}  // namespace

bool headerNames(std::string_view header, std::string_view type) {
    const std::string_view tail = header.size() > 3 ? header.substr(header.size() - 3) : header;
    return tail == type;
}

SentenceType recogniseSentence(std::string_view header, MonitorMode mode) {
    return mode == MonitorMode::Gps ? firstMatch(header, GpsTests)
                                    : firstMatch(header, NavigationTests);
}

std::string talkerOf(std::string_view header) {
    if (header.size() <= 3) return {};
    header.remove_suffix(3);
    return std::string(header.substr(header.size() > 2 ? header.size() - 2 : 0));
}

std::string withoutChecksum(std::string field) {
    const auto star = field.rfind('*');
    if (star == std::string::npos || field.size() - star > 3) return field;
    for (std::size_t i = star + 1; i < field.size(); ++i)
        if (!isHex(field[i])) return field;
    field.resize(star);
    return field;
}

SentenceTail readSentence(SentenceType type, const FieldReader& readField, SentenceValues& v,
                          LogValues& log) {
    switch (type) {
        case SentenceType::Bwc:
            readFields(BwcFields, readField, v);
            break;
        case SentenceType::Bwr:
            readFields(BwrFields, readField, v);
            break;
        case SentenceType::Vtg:
            readFields(VtgFields, readField, v);
            break;
        case SentenceType::Rmc:
            readFields(RmcFields, readField, v);
            log.speed = v.speedKnots;
            log.course = v.courseTrue;
            log.magVariation = v.magVariation;
            log.magVariationDir = v.magVariationDir;
            break;
        case SentenceType::Gll:
            readFields(GllFields, readField, v);
            log.latitude = v.gllLatitude;
            log.latHemisphere = v.gllLatHemisphere;
            log.longitude = v.gllLongitude;
            log.lonHemisphere = v.gllLonHemisphere;
            break;
        case SentenceType::Gga:
            readFields(GgaFields, readField, v);
            log.fixType = v.fixQuality;
            log.satellitesInUse = v.satellitesInUse;
            break;
        case SentenceType::Gsv: {
            std::string field;
            for (Slot slot : GsvFields) {
                field = readField();
                if (slot) v.*slot = withoutChecksum(field);
            }
            // A message that ends at its count (a cold start's
            // "$GPGSV,1,1,00*79") lists nothing more.
            if (field.find_first_of("*$!") != std::string::npos) {
                v.gsvSignal.clear();
                return {};
            }
            return readGsvTail(readField, v);
        }
        case SentenceType::Gsa:
            readFields(GsaFields, readField, v);
            log.pdop = v.pdop;
            log.hdop = v.hdop;
            break;
        case SentenceType::Rmb:
            readFields(RmbFields, readField, v);
            log.xte = v.xteMagnitude;
            copyTrackSide(v.steerDirection, log.trackSide);
            log.destinationId = v.destinationId;
            log.range = v.bwrDistance;
            log.bearing = v.bwrBearingTrue;
            log.closingVelocity = v.closingVelocity;
            break;
        case SentenceType::Xte:
            readFields(XteFields, readField, v);
            break;
        case SentenceType::None:
            break;
    }
    return {};
}

void readNoFixGga(const FieldReader& readField, SentenceValues& values, LogValues& log) {
    for (int field = 1; field <= 5; ++field) readField();
    values.fixQuality = withoutChecksum(readField());
    if (values.fixQuality == "0") return;
    values.satellitesInUse = withoutChecksum(readField());
    log.fixType = values.fixQuality;
    log.satellitesInUse = values.satellitesInUse;
}

void emptyPassValues(SentenceValues& v) {
    for (Slot slot :
         {&S::bwcBearingTrue, &S::bwcBearingMag, &S::bwcDistance, &S::bwrBearingTrue,
          &S::bwrBearingMag, &S::bwrDistance, &S::courseTrue, &S::courseMag, &S::speedKnots,
          &S::gllLatitude, &S::gllLatHemisphere, &S::gllLongitude, &S::gllLonHemisphere})
        (v.*slot).clear();
}

void emptyLogValues(LogValues& log, SentenceValues& values) {
    const std::string fixType = std::move(log.fixType);
    log = LogValues{};
    log.fixType = fixType;
    values.utcTime.clear();
    values.utcDate.clear();
}

}  // namespace monitor
