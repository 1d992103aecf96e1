#include "monitor/sentences.h"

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
constexpr Slot GsvFields[] = {Skip, Skip, &S::satellitesInView};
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
        if (slot) values.*slot = std::move(field);
    }
}

struct Test {
    SentenceType type;
    const char* name;
};

constexpr Test NavigationTests[] = {{SentenceType::Vtg, "VTG"},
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

void copyTrackSide(const std::string& steerDirection, std::string& logTrackSide) {
    if (steerDirection == "L")
        logTrackSide = "RightOfTrack";
    else if (steerDirection == "R")
        logTrackSide = "LeftOfTrack ";
    else if (steerDirection.empty())
        logTrackSide.clear();
}

}  // namespace

bool headerNames(std::string_view header, std::string_view type) {
    const std::string_view tail = header.size() > 3 ? header.substr(header.size() - 3) : header;
    return tail == type;
}

SentenceType recogniseSentence(std::string_view header, MonitorMode mode, std::int16_t& bwcTurn) {
    if (mode == MonitorMode::Gps) return firstMatch(header, GpsTests);
    const bool testBwc = bwcTurn == 0;
    bwcTurn = testBwc ? 1 : 0;
    if (testBwc && headerNames(header, "BWC")) return SentenceType::Bwc;
    return firstMatch(header, NavigationTests);
}

void readSentence(SentenceType type, const FieldReader& readField, SentenceValues& v,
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
            log.logSpeed = v.speedKnots;
            log.logCourse = v.courseTrue;
            log.logMagVariation = v.magVariation;
            log.logMagVariationDir = v.magVariationDir;
            break;
        case SentenceType::Gll:
            readFields(GllFields, readField, v);
            log.logLatitude = v.gllLatitude;
            log.logLatHemisphere = v.gllLatHemisphere;
            log.logLongitude = v.gllLongitude;
            log.logLonHemisphere = v.gllLonHemisphere;
            break;
        case SentenceType::Gga:
            readFields(GgaFields, readField, v);
            log.logFixType = v.fixQuality;
            log.logSatellitesInUse = v.satellitesInUse;
            break;
        case SentenceType::Gsv:
            readFields(GsvFields, readField, v);
            log.logSatellitesInView = v.satellitesInView;
            break;
        case SentenceType::Gsa:
            readFields(GsaFields, readField, v);
            log.logPdop = v.pdop;
            log.logHdop = v.hdop;
            break;
        case SentenceType::Rmb:
            readFields(RmbFields, readField, v);
            log.logXte = v.xteMagnitude;
            copyTrackSide(v.steerDirection, log.logTrackSide);
            log.logDestinationId = v.destinationId;
            log.logRange = v.bwrDistance;
            log.logBearing = v.bwrBearingTrue;
            log.logClosingVelocity = v.closingVelocity;
            break;
        case SentenceType::Xte:
            readFields(XteFields, readField, v);
            break;
        case SentenceType::None:
            break;
    }
}

void readFixQuality(const FieldReader& readField, SentenceValues& values) {
    for (int field = 1; field <= 5; ++field) readField();
    values.fixQuality = readField();
}

void emptyPassValues(SentenceValues& v) {
    for (Slot slot :
         {&S::bwcBearingTrue, &S::bwcBearingMag, &S::bwcDistance, &S::bwrBearingTrue,
          &S::bwrBearingMag, &S::bwrDistance, &S::courseTrue, &S::courseMag, &S::speedKnots,
          &S::gllLatitude, &S::gllLatHemisphere, &S::gllLongitude, &S::gllLonHemisphere})
        (v.*slot).clear();
}

void emptyLogValues(LogValues& log, SentenceValues& values) {
    const std::string fixType = std::move(log.logFixType);
    log = LogValues{};
    log.logFixType = fixType;
    values.utcTime.clear();
    values.utcDate.clear();
}

}  // namespace monitor
