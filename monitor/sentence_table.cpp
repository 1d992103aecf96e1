/*
 * Holds what the monitor knows of its sentences as constant tables. recogniseSentence walks the
 * list of the current mode and yields a type, sentenceRow turns that type into its row, and
 * readSentence reads one field per slot of the row's layout, storing it through the member
 * pointer, before it runs the row's log copy. Several layouts write the same member, so
 * destinationId, for one, holds what the latest BWC, BWR or RMB brought. The arrays have static
 * lifetime, so the spans handed out stay valid.
 */
#include "monitor/sentence_table.h"

#include <stdexcept>

namespace monitor {

namespace {

// Fields are matched to slots by position alone: leaving one of these out of a layout would move
// every later value of that sentence into the wrong member.
constexpr Slot Skip = nullptr;
using S = SentenceValues;

// Where each field after the header goes.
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
constexpr Slot RmcFields[] = {&S::utcTime,          &S::rmcStatus,      &S::rmcLatitude,
                              &S::rmcLatHemisphere, &S::rmcLongitude,   &S::rmcLonHemisphere,
                              &S::speedKnots,       &S::courseTrue,     &S::utcDate,
                              &S::magVariation,     &S::magVariationDir};
constexpr Slot GllFields[] = {&S::gllLatitude, &S::gllLatHemisphere, &S::gllLongitude,
                              &S::gllLonHemisphere};
// fixQuality is the sixth slot, and readNoFixGga relies on the same place by discarding five
// fields first; the two have to change together.
constexpr Slot GgaFields[] = {Skip,
                              &S::ggaLatitude,
                              &S::ggaLatHemisphere,
                              &S::ggaLongitude,
                              &S::ggaLonHemisphere,
                              &S::fixQuality,
                              &S::satellitesInUse};
// The count has to stay the last slot: readSentence looks in the field read last for "*", "$" or
// "!" to tell whether the message ends there or satellites follow.
constexpr Slot GsvFields[] = {Skip, &S::gsvMessageNumber, &S::satellitesInView};
constexpr Slot GsaFields[] = {Skip, Skip, Skip, Skip, Skip, Skip, Skip,     Skip,
                              Skip, Skip, Skip, Skip, Skip, Skip, &S::pdop, &S::hdop};
// Range and bearing go into the BWR members, which emptyPassValues clears; destinationId is not
// among the values cleared there.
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

// The log copies of each sentence that has them.
void copyRmc(const SentenceValues& v, LogValues& log) {
    log.speed = v.speedKnots;
    log.course = v.courseTrue;
    log.magVariation = v.magVariation;
    log.magVariationDir = v.magVariationDir;
}

void copyGll(const SentenceValues& v, LogValues& log) {
    log.latitude = v.gllLatitude;
    log.latHemisphere = v.gllLatHemisphere;
    log.longitude = v.gllLongitude;
    log.lonHemisphere = v.gllLonHemisphere;
}

void copyGga(const SentenceValues& v, LogValues& log) {
    log.fixType = v.fixQuality;
    log.satellitesInUse = v.satellitesInUse;
}

void copyGsa(const SentenceValues& v, LogValues& log) {
    log.pdop = v.pdop;
    log.hdop = v.hdop;
}

// The side of the track the vessel is on, as the log words it; a direction
// that is neither leaves the last one.
void copyRmb(const SentenceValues& v, LogValues& log) {
    log.xte = v.xteMagnitude;
    // A steer of "L" means the vessel is right of the track. Both texts are 12 characters long,
    // the second by its trailing space. An empty direction clears the side, while one such as "X"
    // leaves it.
    if (v.steerDirection == "L")
        log.trackSide = "RightOfTrack";
    else if (v.steerDirection == "R")
        log.trackSide = "LeftOfTrack ";
    else if (v.steerDirection.empty())
        log.trackSide.clear();
    log.destinationId = v.destinationId;
    log.range = v.bwrDistance;
    log.bearing = v.bwrBearingTrue;
    log.closingVelocity = v.closingVelocity;
}

constexpr SentenceRow Bwc{SentenceType::Bwc, "BWC",      BwcFields,
                          nullptr,           Tail::None, showGreatCircle};
constexpr SentenceRow Bwr{SentenceType::Bwr, "BWR", BwrFields, nullptr, Tail::None, showRhumbLine};
constexpr SentenceRow Vtg{SentenceType::Vtg, "VTG", VtgFields, nullptr, Tail::None, showCourse};
constexpr SentenceRow Gll{SentenceType::Gll, "GLL", GllFields, copyGll, Tail::None, showPosition};
constexpr SentenceRow Xte{SentenceType::Xte, "XTE", XteFields, nullptr, Tail::None, showCrossTrack};
constexpr SentenceRow Rmb{SentenceType::Rmb, "RMB", RmbFields, copyRmb, Tail::None, showRoute};
constexpr SentenceRow Rmc{SentenceType::Rmc, "RMC", RmcFields, copyRmc, Tail::None, showRmc};
constexpr SentenceRow Gsa{SentenceType::Gsa, "GSA", GsaFields, copyGsa, Tail::None, showDilution};
// readSentence returns from its satellites branch before the copyToLog call, so a copy function
// put in this row would not run.
constexpr SentenceRow Gsv{SentenceType::Gsv,   "GSV", GsvFields, nullptr, Tail::Satellites,
                          showSatellitesInView};
// readNoFixGga calls copyToLog through this row without a null check, so the row has to keep a
// copy function.
constexpr SentenceRow Gga{SentenceType::Gga, "GGA", GgaFields, copyGga, Tail::None, showGga};

// sentenceRow searches this list alone: a row placed only in a mode's order would be recognised
// and then make readSentence throw.
constexpr const SentenceRow* AllRows[] = {&Bwc, &Bwr, &Vtg, &Gll, &Xte,
                                          &Rmb, &Rmc, &Gsa, &Gsv, &Gga};
constexpr const SentenceRow* NavigationOrder[] = {&Bwc, &Vtg, &Bwr, &Gll, &Xte};
constexpr const SentenceRow* GpsOrder[] = {&Gll, &Rmc, &Gga, &Gsv, &Gsa, &Rmb};
// Read in navigation mode only while they stand in for a missing sentence.
constexpr const SentenceRow* NavigationStandIns[] = {&Rmc, &Gga};

}  // namespace

const SentenceRow& sentenceRow(SentenceType type) {
    for (const SentenceRow* row : AllRows)
        if (row->type == type) return *row;
    throw std::logic_error("no sentence row for this type");
}

std::span<const SentenceRow* const> sentencesOf(MonitorMode mode) {
    if (mode == MonitorMode::Gps) return GpsOrder;
    return NavigationOrder;
}

std::span<const SentenceRow* const> standInsOf(MonitorMode mode) {
    if (mode == MonitorMode::Gps) return {};
    return NavigationStandIns;
}

}  // namespace monitor
