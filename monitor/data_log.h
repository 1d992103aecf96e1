// The F3 data log: one block of the last values received in GPS mode,
// printed on LPT1 through channel #3.
#pragma once

#include "devices/channels.h"
#include "monitor/monitor_session.h"

namespace monitor {

// Opens LPT1 on channel #3, prints the ten-line block and closes it. A
// failure stops the block where it is.
void printDataLog(devices::Channels& channels, const LogValues& log, const SentenceValues& values);

}  // namespace monitor
