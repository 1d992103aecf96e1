// The sentences the simulated receiver sends, built from what it knows this
// second; each comes whole with its checksum and without its line end.
#pragma once

#include <string>
#include <vector>

#include "tools/sim/coordinates.h"

namespace sim {

struct Satellite {
    int prn;
    int elevation;  // degrees
    int azimuth;    // degrees true
    int snr;        // dB-Hz; 0 when not tracked
};

struct Fix {
    std::string utcTime;  // "hhmmss"
    std::string utcDate;  // "ddmmyy"
    bool valid = true;
    bool differential = false;
    // With no fix, the last good position, as real receivers repeat it.
    Position position;
    double speedKnots = 0;
    double courseTrue = 0;
    double variationEast = 0;  // degrees, west negative
    std::vector<Satellite> satellites;
    std::vector<int> satellitesUsed;  // PRNs, at most 12
    double pdop = 0, hdop = 0, vdop = 0;
};

// Where the vessel stands to its route.
struct Steering {
    std::string originId;
    std::string destinationId;  // the library's `number` text, "007"
    Position destination;
    double crossTrack = 0;  // miles, positive right of the track (steer left)
    double greatCircleBearing = 0;
    double greatCircleDistance = 0;
    double rhumbLineBearing = 0;
    double rhumbLineDistance = 0;
    double closingVelocity = 0;  // knots
    bool arrived = false;
};

std::string ggaSentence(const Fix& fix);
std::string gsaSentence(const Fix& fix);
std::vector<std::string> gsvSentences(const Fix& fix);
std::string rmcSentence(const Fix& fix);
std::string gllSentence(const Fix& fix);
std::string rmbSentence(const Fix& fix, const Steering& steering);
std::string bwcSentence(const Fix& fix, const Steering& steering);
std::string bwrSentence(const Fix& fix, const Steering& steering);
std::string vtgSentence(const Fix& fix);
std::string xteSentence(const Fix& fix, const Steering& steering);

}  // namespace sim
