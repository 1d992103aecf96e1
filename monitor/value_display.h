// The values of a recognised sentence in their fields of the monitor
// screen, the counts and area updates each one makes, and what the no-fix
// wait shows. The sentence table names each sentence's show function.
#pragma once

#include <string>

#include "console/console.h"
#include "monitor/monitor_mode.h"
#include "monitor/name_lookup.h"
#include "monitor/pass_state.h"
#include "monitor/satellites_in_view.h"
#include "monitor/sentence_values.h"
#include "monitor/stand_ins.h"

namespace monitor {

// What a show function works on: the screen, the visit's state, the values
// just read and their log copies, the satellites of the visit, the mode,
// the record the name lookup read last, and the values that wait for a
// stand-in.
struct ShowContext {
    console::Console& con;
    MonitorState& state;
    SentenceValues& values;
    LogValues& log;
    SatellitesInView& inView;
    MonitorMode mode;
    const std::string& lastRecordNumber;
    StandInNeeds needs;
};

enum class AfterShowing { PassEnd, Redraw };

// One per sentence. A GGA without a fix and an RMB that brings a
// destination back ask for a redraw.
AfterShowing showGreatCircle(ShowContext& show);       // BWC
AfterShowing showRhumbLine(ShowContext& show);         // BWR
AfterShowing showCourse(ShowContext& show);            // VTG
AfterShowing showPosition(ShowContext& show);          // GLL
AfterShowing showRmc(ShowContext& show);               // RMC
AfterShowing showGga(ShowContext& show);               // GGA
AfterShowing showSatellitesInView(ShowContext& show);  // GSV
AfterShowing showDilution(ShowContext& show);          // GSA
AfterShowing showRoute(ShowContext& show);             // RMB
AfterShowing showCrossTrack(ShowContext& show);        // XTE

// The text of every field read while there is no fix, and what is shown
// when a GGA ends that wait.
void showNoFix(console::Console& con);
void showFixRegained(console::Console& con, const SentenceValues& values);

// Clears what a long waypoint name left beside the name band.
void trimNameBand(console::Console& con, const NameBand& name);

}  // namespace monitor
