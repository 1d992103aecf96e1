// The sentences an upload sends, in both its forms (devices::UploadForm):
// the classic bytes older receivers rely on, and standard NMEA 0183, which
// today's receivers and programs check before they take anything. Every
// sentence of either form is made here and nowhere else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "library/waypoint_table.h"

namespace transfer {

// Classic: the waypoint's number field as it stands.
std::string classicId(const library::WaypointEntry& entry);

// The 33 characters of an entry's classic sentence, without the line end;
// the fields go as they stand.
std::string waypointSentence(const library::WaypointEntry& entry);

// The classic route: one "$GPRTE,1,1," sentence of every ID, whatever its
// length, without the line end.
std::string classicRouteSentence(std::string_view kind, std::string_view number,
                                 const std::vector<std::string>& ids);

// NMEA 0183: the longest sentence, "$" and CR LF included.
inline constexpr std::size_t NmeaSentenceLimit = 82;

// "$" `content` "*hh" CR LF, where hh is the XOR of the characters of
// `content` in two upper-case hex digits.
std::string nmeaSentence(std::string_view content);

// Library text as an NMEA field holds it: each code page 437 character as
// the printable ASCII character the terminal shows for it, each character
// NMEA reserves ($ * , ! \ ^ ~) as a blank, surrounding blanks dropped.
std::string nmeaField(std::string_view text);

// The waypoint's name as a field; where that is blank, its number field.
std::string nmeaId(const library::WaypointEntry& entry);

// "$GPWPL,llll.ll,a,yyyyy.yy,a,id*hh" CR LF.
std::string nmeaWaypointSentence(const library::WaypointEntry& entry);

// The route as "$GPRTE,total,n,kind,number,id,id..." sentences of at most
// NmeaSentenceLimit characters, each ended by its checksum and CR LF, the
// IDs in order and as many to a sentence as fit.
std::vector<std::string> nmeaRouteSentences(std::string_view kind, std::string_view number,
                                            const std::vector<std::string>& ids);

}  // namespace transfer
