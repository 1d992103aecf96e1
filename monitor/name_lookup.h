// The destination's name, looked up record by record in GPSWPT.DAT on
// channel #2, in the name band on row 9; a lookup that fails ends there.
#pragma once

#include <string>

#include "console/console.h"
#include "devices/channels.h"
#include "monitor/sentence_values.h"

namespace monitor {

// The name band and what the lookups of a visit keep of it. The redraw
// starts it afresh; the number of the record read last outlives it and is
// kept by the caller.
class NameBand {
  public:
    // Shows the name of the waypoint whose number begins `destinationId`,
    // unless that number is `lastRecordNumber`, the record read last. A
    // missing file or its end stops the lookup and the pass; the monitor
    // goes on at its loop head. A destination that no record has and that
    // is not a number (a plotter's "BRIDGE BUOY") is shown as it came.
    void lookUp(console::Console& con, devices::Channels& channels,
                const std::string& destinationId, std::string& lastRecordNumber, LogValues& log);

    // The band goes blank with the waypoint ID until the ID comes back.
    void hide(console::Console& con);
    // The waypoint ID `key` is back: a name blanked with it returns, when
    // the lookup would not write it again.
    void reveal(console::Console& con, const std::string& key, const std::string& lastRecordNumber);

    // Whether a lookup has written the band.
    bool shown() const { return shown_; }

  private:
    void blank(console::Console& con);
    void showAsSent(console::Console& con, const std::string& destinationId);
    // Reads the library record by record until the key's record, or past
    // its end, which fails.
    void search(console::Console& con, devices::Channels& channels,
                const std::string& destinationId, const std::string& lookupKey,
                std::string& lastRecordNumber, LogValues& log);

    // Lookups that read a full library without finding the number.
    int lookupFailures_ = 0;
    bool shown_ = false;
    // What the lookup left in the band.
    std::string onScreen_;
    bool hidden_ = false;
};

}  // namespace monitor
