// What the monitor keeps for the whole run: the chosen port, the mode, the
// counters and flags of a visit, and the values taken from the receiver.
#pragma once

#include <cstdint>
#include <string>

#include "monitor/satellites_in_view.h"

namespace monitor {

enum class MonitorMode { Navigation, Gps };

// Counters and flags, 16-bit as the screens count them. The redraw resets
// all but reopenRequested.
struct MonitorState {
    // Fields read as candidate headers since the port was last opened.
    std::int16_t headerReads = 0;
    // Set by the error recovery; the loop head then reopens the port.
    std::int16_t reopenRequested = 0;
    // Sentences shown per type, each held at 4: all five at 4 reopens the port.
    std::int16_t bwcCount = 0;
    std::int16_t bwrCount = 0;
    std::int16_t gllCount = 0;
    std::int16_t courseCount = 0;
    std::int16_t xteCount = 0;
    // Display updates in this pass, and since the last area check.
    std::int16_t passUpdates = 0;
    std::int16_t updatesSinceCheck = 0;
    // Area flags (2, 4, 8, 16) and their sum at the last area check.
    std::int16_t positionSeen = 0;
    std::int16_t courseSeen = 0;
    std::int16_t waypointSeen = 0;
    std::int16_t lowerSeen = 0;
    std::int16_t areaMask = 0;
    // The activity bar on row 5.
    std::int16_t activityCount = -1;
    std::int16_t activityColumn = 0;
    // Consecutive cross-track sentences with a status other than "A".
    std::int16_t invalidStatusCount = 0;
    // RMB sentences without a destination, held at 2.
    std::int16_t emptyDestinationCount = 0;
    // The cross-track graphic.
    std::int16_t xteInPass = 0;
    std::int16_t scaleDrawn = 0;
    std::int16_t graphicActive = 0;
    std::int16_t passesWithXte = 0;
    std::int16_t passesWithoutXte = 0;
    std::int16_t xteGapRatio = 0;
    std::int16_t halfScale = 0;
    std::int16_t bearingMissing = 0;
    // The waypoint name lookup.
    std::int16_t lookupFailures = 0;
    std::int16_t nameShown = 0;
    // What the lookup left in the name band; the name is blanked with its
    // waypoint ID and comes back with it.
    std::string nameOnScreen;
    bool nameHidden = false;
};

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
};

// The copies the printer log prints: the last value received, kept across
// passes.
struct LogValues {
    std::string logSpeed;
    std::string logCourse;
    std::string logMagVariation;
    std::string logMagVariationDir;
    std::string logLatitude;
    std::string logLatHemisphere;
    std::string logLongitude;
    std::string logLonHemisphere;
    std::string logFixType;
    std::string logSatellitesInUse;
    std::string logSatellitesInView;
    std::string logPdop;
    std::string logHdop;
    std::string logXte;
    std::string logTrackSide;
    std::string logDestinationId;
    std::string logRange;
    std::string logBearing;
    std::string logClosingVelocity;
    std::string waypointName;
};

struct MonitorSession {
    // Which port the monitor reads; set by the port screen, at most one.
    bool monitorOnCom1 = false;
    bool monitorOnCom2 = false;
    // Navigation mode on the first visit, then the mode the user left in.
    MonitorMode monitorMode = MonitorMode::Navigation;
    MonitorState state;
    SentenceValues values;
    LogValues log;
    // The number field of the library record the name lookup read last.
    std::string lastRecordNumber;
    // The latest GSV count of each talker, for the visit.
    SatellitesInView inView;
};

}  // namespace monitor
