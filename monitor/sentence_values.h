// The values the monitor takes from the receiver: the fields of incoming
// sentences as the text that arrived, and the copies the printer log prints.
#pragma once

#include <string>

namespace monitor {

// The fields kept from incoming sentences, as the text that arrived. The
// first thirteen are emptied at every loop head.
struct SentenceValues {
    std::string bwcBearingTrue;
    std::string bwcBearingMag;
    std::string bwcDistance;
    std::string bwrBearingTrue;
    std::string bwrBearingMag;
    std::string bwrDistance;
    std::string courseTrue;
    std::string courseMag;
    std::string speedKnots;
    std::string gllLatitude;
    std::string gllLatHemisphere;
    std::string gllLongitude;
    std::string gllLonHemisphere;

    std::string headerField;
    std::string utcTime;
    std::string utcDate;
    std::string destinationId;
    std::string fixQuality;
    std::string satellitesInUse;
    // The count of the last GSV, its message number and the signal it
    // lists (empty before NMEA 4.11).
    std::string satellitesInView;
    std::string gsvMessageNumber;
    std::string gsvSignal;
    std::string pdop;
    std::string hdop;
    std::string magVariation;
    std::string magVariationDir;
    std::string xteStatus;
    std::string xteMagnitude;
    std::string steerDirection;
    std::string closingVelocity;
    // The position of RMC and GGA, for a receiver that sends no GLL.
    std::string rmcStatus;
    std::string rmcLatitude;
    std::string rmcLatHemisphere;
    std::string rmcLongitude;
    std::string rmcLonHemisphere;
    std::string ggaLatitude;
    std::string ggaLatHemisphere;
    std::string ggaLongitude;
    std::string ggaLonHemisphere;
};

// The copies the printer log prints: the last value received, kept across
// passes.
struct LogValues {
    std::string speed;
    std::string course;
    std::string magVariation;
    std::string magVariationDir;
    std::string latitude;
    std::string latHemisphere;
    std::string longitude;
    std::string lonHemisphere;
    std::string fixType;
    std::string satellitesInUse;
    std::string satellitesInView;
    std::string pdop;
    std::string hdop;
    std::string xte;
    std::string trackSide;
    std::string destinationId;
    std::string range;
    std::string bearing;
    std::string closingVelocity;
    std::string waypointName;
};

}  // namespace monitor
