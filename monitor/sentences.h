// Which sentence a candidate header starts in the current mode, and where
// the fields of each sentence go.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "monitor/monitor_mode.h"
#include "monitor/sentence_values.h"
#include "monitor/stand_ins.h"

namespace monitor {

enum class SentenceType { None, Bwc, Bwr, Vtg, Gll, Xte, Rmb, Rmc, Gsa, Gsv, Gga };

// The last three characters of the header (all of it when shorter) against
// the types of the mode, in the mode's order; then, while a value waits
// for a stand-in, against the sentences that stand in for it.
SentenceType recogniseSentence(std::string_view header, MonitorMode mode, StandInNeeds needs = {});

// Whether the header names the type by its last three characters.
bool headerNames(std::string_view header, std::string_view type);

// The talker of a header: the two characters before its type ("GL" of
// "$GLGSV"), or what there is of them.
std::string talkerOf(std::string_view header);

// A value as it is kept: without the sentence's checksum ("*hh") when the
// value is the sentence's last field.
std::string withoutChecksum(std::string field);

using FieldReader = std::function<std::string()>;

// What reading a sentence leaves to the reader: the fields read beyond the
// layout of its type, which count as candidate headers, and the header of
// the next sentence when the last of them ran into it.
struct SentenceTail {
    int extraFields = 0;
    std::optional<std::string> nextHeader;
};

// Reads the fields that follow a recognised header into the sentence values
// and their log copies. A GSV is read to its end, for the signal that
// follows its satellites.
SentenceTail readSentence(SentenceType type, const FieldReader& readField, SentenceValues& values,
                          LogValues& log);

// The fields of a GGA that the no-fix wait reads: the sixth is the fix
// quality; a quality that ends the wait is read on, and copied, as in any
// other GGA.
void readNoFixGga(const FieldReader& readField, SentenceValues& values, LogValues& log);

// The thirteen values a pass starts without.
void emptyPassValues(SentenceValues& values);

// The log copies except the fix type, and the date and time.
void emptyLogValues(LogValues& log, SentenceValues& values);

}  // namespace monitor
