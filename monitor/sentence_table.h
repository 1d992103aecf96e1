// What the monitor knows of each sentence it reads, one row per sentence:
// its type and the letters that name it, where each field after the header
// goes, the values it copies for the data log, the tail it reads (a GSV's
// satellites and signal), and the function that shows it. The two modes'
// orders are lists of rows. Adding a sentence is one row and one show
// function.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "monitor/monitor_mode.h"
#include "monitor/sentences.h"
#include "monitor/value_display.h"

namespace monitor {

// A field's place in the sentence values; a null one is read and dropped.
using Slot = std::string SentenceValues::*;

// What follows a sentence's layout.
enum class Tail {
    None,
    // Up to four satellites of four fields each, then, from NMEA 4.11 on,
    // the signal they were seen on.
    Satellites,
};

struct SentenceRow {
    SentenceType type;
    std::string_view letters;
    std::span<const Slot> layout;
    // Copies what the data log prints; null when nothing is copied.
    void (*copyToLog)(const SentenceValues& values, LogValues& log);
    Tail tail;
    AfterShowing (*show)(ShowContext& show);
};

// The row of a type other than None.
const SentenceRow& sentenceRow(SentenceType type);
// The sentences of a mode, in the order a header is tried against them.
std::span<const SentenceRow* const> sentencesOf(MonitorMode mode);
// The sentences of another mode that a mode reads too while they stand in
// for one the receiver does not send (RMC and GGA in navigation mode).
std::span<const SentenceRow* const> standInsOf(MonitorMode mode);

}  // namespace monitor
