// What the monitor keeps for the whole run: the chosen port, the mode, the
// counters and flags of a visit, and the values taken from the receiver.
#pragma once

#include <optional>
#include <string>

#include "console/flow/failure.h"
#include "devices/ports.h"
#include "monitor/monitor_mode.h"
#include "monitor/name_lookup.h"
#include "monitor/pass_state.h"
#include "monitor/satellites_in_view.h"
#include "monitor/sentence_values.h"
#include "monitor/stand_ins.h"

namespace monitor {

struct MonitorSession {
    // The port the monitor reads, as the port screen chose it; none when
    // the monitor was entered without one (F10 on the port screen).
    std::optional<devices::Port> port;
    // Navigation mode on the first visit, then the mode the user left in.
    MonitorMode monitorMode = MonitorMode::Navigation;
    // Set by the error recovery; the loop head then reopens the port. The
    // redraw keeps it.
    bool reopenRequested = false;
    // Why the port last failed, as the error recovery heard it: said on the
    // screen while the port has gone.
    std::string portFailure;
    // Why a data log (F3) of this visit could not be printed, until the
    // visit's end tells the user.
    std::optional<console::Failure> dataLogFailure;
    MonitorState state;
    SentenceValues values;
    LogValues log;
    // The number field of the library record the name lookup read last.
    std::string lastRecordNumber;
    // The latest GSV count of each talker, for the visit.
    SatellitesInView inView;
    // When GLL and VTG last came, for the visit.
    StandIns standIns;
};

}  // namespace monitor
