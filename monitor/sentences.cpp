#include "monitor/sentences.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "monitor/sentence_table.h"

namespace monitor {

namespace {

using S = SentenceValues;

void readFields(std::span<const Slot> slots, const FieldReader& readField, SentenceValues& values) {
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
    // The limit of 17 fields ends the loop on a damaged line that shows neither a star nor a new
    // header.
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
                // npos is the largest size, so without a star min picks the start of the header:
                // "46*7B$GPGSV" and "46$GPGSV" both leave "46".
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
    // Empty fields count as items too. Three satellites and a signal make 13 items, and 13 % 4 is
    // 1; three satellites alone make 12, and the signal stays empty.
    if (items % 4 == 1) v.gsvSignal = last;
    return tail;
}

}  // namespace

bool headerNames(std::string_view header, std::string_view type) {
    const std::string_view tail = header.size() > 3 ? header.substr(header.size() - 3) : header;
    return tail == type;
}

SentenceType recogniseSentence(std::string_view header, MonitorMode mode, StandInNeeds needs) {
    for (const SentenceRow* row : sentencesOf(mode))
        if (headerNames(header, row->letters)) return row->type;
    if (!needs.position && !needs.course) return SentenceType::None;
    for (const SentenceRow* row : standInsOf(mode))
        if (headerNames(header, row->letters) && (needs.position || row->type == SentenceType::Rmc))
            return row->type;
    return SentenceType::None;
}

// "$GLGSV" without its type is "$GL", of which the last two characters stay. "$GSV" gives "$", and
// three characters or fewer give an empty talker.
std::string talkerOf(std::string_view header) {
    if (header.size() <= 3) return {};
    header.remove_suffix(3);
    return std::string(header.substr(header.size() > 2 ? header.size() - 2 : 0));
}

// Cuts at the last star when at most two characters follow and all are hex digits: "0.9*3D"
// becomes "0.9", and so does a shortened "0.9*3". "12*XY" stays whole.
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
    if (type == SentenceType::None) return {};
    const SentenceRow& row = sentenceRow(type);
    if (row.tail == Tail::Satellites) {
        std::string field;
        for (Slot slot : row.layout) {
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
    readFields(row.layout, readField, v);
    if (row.copyToLog) row.copyToLog(v, log);
    return {};
}

void readNoFixGga(const FieldReader& readField, SentenceValues& values, LogValues& log) {
    for (int field = 1; field <= 5; ++field) readField();
    values.fixQuality = withoutChecksum(readField());
    if (values.fixQuality == "0") return;
    values.satellitesInUse = withoutChecksum(readField());
    sentenceRow(SentenceType::Gga).copyToLog(values, log);
}

// Values that RMB and RMC put in these slots go too. Others, such as destinationId and fixQuality,
// stay until a sentence replaces them.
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
