#include "monitor/name_lookup.h"

#include <cstdint>
#include <string>

#include "console/frame.h"
#include "devices/file_names.h"
#include "library/waypoint_table.h"

namespace monitor {

using console::Black;
using console::White;

namespace {

// The name starts one column into the band and stays inside it.
constexpr std::size_t NameRoom = 19;

void blankNameBand(console::Console& con, MonitorState& state) {
    con.printAt(9, 14, Black, White, std::string(20, ' '));
    state.nameShown = 1;
    state.nameOnScreen.clear();
}

}  // namespace

void lookUpWaypointName(console::Console& con, devices::Channels& channels,
                        MonitorSession& session) {
    MonitorState& state = session.state;
    // A name blanked with its waypoint ID waits for the ID.
    if (state.nameHidden) return;
    const std::string lookupKey = session.values.destinationId.substr(0, 3);
    if (lookupKey == session.lastRecordNumber) return;

    con.failures().armRecovery([&session](const console::Failure&) {
        session.log.waypointName.clear();
        return console::Place::MonitorLoopHead;
    });
    channels.closeChannel(2);
    channels.openChannel(2, devices::LibraryFileName, devices::Direction::Input);
    int recordsRead = 0;
    for (;;) {
        session.lastRecordNumber = channels.readField(2);
        channels.readField(2);
        channels.readField(2);
        std::string name = channels.readField(2);
        ++recordsRead;
        blankNameBand(con, state);
        if (session.lastRecordNumber == lookupKey) {
            state.nameOnScreen = name.substr(0, NameRoom);
            con.printAt(9, 15, Black, White, state.nameOnScreen);
            session.log.waypointName = std::move(name);
            channels.closeChannel(2);
            con.failures().disarmRecovery();
            return;
        }
        if (recordsRead == library::WaypointTable::Size) {
            if (state.lookupFailures < INT16_MAX) ++state.lookupFailures;
            if (state.lookupFailures > 3) session.lastRecordNumber = lookupKey;
        }
    }
}

}  // namespace monitor
