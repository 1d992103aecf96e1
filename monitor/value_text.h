// The texts the monitor shows for the values it keeps, as the receiver sent
// them: pure functions of the values, each the whole text of its field
// before the field pads or cuts it. A value that is empty shows blanks
// where its unit and degree sign would stand.
#pragma once

#include <string>

namespace monitor {

// " 041.1°Tr  042.3°Mag ": a BWC or BWR bearing, true and magnetic.
std::string bearingText(const std::string& bearingTrue, const std::string& bearingMag);
// "      001.8 NM       ": a BWC or BWR distance.
std::string distanceText(const std::string& distance);
// Course over ground in navigation mode, true and magnetic (VTG), and in
// GPS mode, true only (RMC).
std::string navigationCourseText(const std::string& courseTrue, const std::string& courseMag);
std::string gpsCourseText(const std::string& courseTrue);
std::string speedText(const std::string& speed);
// "  50°38.281'N", " 001°38.715'W": the minutes are everything after the
// degrees; without its coordinate a row shows neither degree sign nor
// letter.
std::string latitudeText(const std::string& latitude, const std::string& hemisphere);
std::string longitudeText(const std::string& longitude, const std::string& hemisphere);
// "01.2°W": the last four characters of the variation and its direction,
// in capitals; empty without a variation.
std::string variationText(const std::string& variation, const std::string& direction);
// " 002 ": the first three characters of the destination's ID.
std::string waypointIdText(const std::string& destinationId);
// The route's bearing and range, and the closing velocity, of an RMB.
std::string routeBearingText(const std::string& bearingTrue);
std::string routeDistanceText(const std::string& distance);
std::string closingVelocityText(const std::string& velocity);
// "//  GPS", "//  09": the fix type of a GGA quality, the satellites in use.
std::string fixTypeText(const std::string& fixQuality);
std::string satellitesInUseText(const std::string& satellitesInUse);

}  // namespace monitor
