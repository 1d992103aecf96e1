// Which sentence a candidate header starts in the current mode, and where
// the fields of each sentence go.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "monitor/monitor_session.h"

namespace monitor {

enum class SentenceType { None, Bwc, Bwr, Vtg, Gll, Xte, Rmb, Rmc, Gsa, Gsv, Gga };

// The last three characters of the header (all of it when shorter) against
// the types of the mode, in the mode's order. In navigation mode `bwcTurn`
// flips on every call and BWC is tested only when it was 0.
SentenceType recogniseSentence(std::string_view header, MonitorMode mode, std::int16_t& bwcTurn);

// Whether the header names the type by its last three characters.
bool headerNames(std::string_view header, std::string_view type);

using FieldReader = std::function<std::string()>;

// Reads the fields that follow a recognised header into the sentence values
// and their log copies.
void readSentence(SentenceType type, const FieldReader& readField, SentenceValues& values,
                  LogValues& log);

// The six fields of a GGA that the no-fix wait reads: the sixth is the fix
// quality; no copies.
void readFixQuality(const FieldReader& readField, SentenceValues& values);

// The thirteen values a pass starts without.
void emptyPassValues(SentenceValues& values);

// The log copies except the fix type, and the date and time.
void emptyLogValues(LogValues& log, SentenceValues& values);

}  // namespace monitor
