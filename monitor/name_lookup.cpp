#include "monitor/name_lookup.h"

#include <cstdint>
#include <string>

#include "console/frame.h"
#include "devices/files/file_names.h"
#include "library/waypoint_table.h"

namespace monitor {

using console::Black;
using console::White;

namespace {

// The name starts one column into the band and stays inside it.
constexpr std::size_t NameRoom = 19;

void blankBand(console::Console& con) {
    con.printAt(9, 14, Black, White, std::string(20, ' '));
}

// A chart plotter names its destination ("BRIDGE BUOY"); a receiver that
// takes its waypoints from the library sends their numbers.
bool isRecordNumber(const std::string& destinationId) {
    return !destinationId.empty() &&
           destinationId.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void NameBand::blank(console::Console& con) {
    blankBand(con);
    shown_ = true;
    onScreen_.clear();
}

void NameBand::showAsSent(console::Console& con, const std::string& destinationId) {
    blankBand(con);
    shown_ = true;
    onScreen_ = destinationId.substr(0, NameRoom);
    con.printAt(9, 15, Black, White, onScreen_);
}

void NameBand::hide(console::Console& con) {
    blankBand(con);
    hidden_ = true;
}

void NameBand::reveal(console::Console& con, const std::string& key,
                      const std::string& lastRecordNumber) {
    if (!hidden_) return;
    hidden_ = false;
    if (key != lastRecordNumber) return;
    blankBand(con);
    if (!onScreen_.empty()) con.printAt(9, 15, Black, White, onScreen_);
}

void NameBand::search(console::Console& con, devices::Channels& channels,
                      const std::string& destinationId, const std::string& lookupKey,
                      std::string& lastRecordNumber, LogValues& log) {
    channels.closeChannel(2);
    channels.openChannel(2, devices::LibraryFileName, devices::Direction::Input);
    int recordsRead = 0;
    for (;;) {
        lastRecordNumber = channels.readField(2);
        channels.readField(2);
        channels.readField(2);
        std::string name = channels.readField(2);
        ++recordsRead;
        blank(con);
        if (lastRecordNumber == lookupKey) {
            onScreen_ = name.substr(0, NameRoom);
            con.printAt(9, 15, Black, White, onScreen_);
            log.waypointName = std::move(name);
            channels.closeChannel(2);
            return;
        }
        if (recordsRead == library::WaypointTable::Size) {
            if (lookupFailures_ < INT16_MAX) ++lookupFailures_;
            if (lookupFailures_ > 3) lastRecordNumber = lookupKey;
            // No record has it: a destination that is a name is its own.
            if (!isRecordNumber(destinationId)) {
                showAsSent(con, destinationId);
                log.waypointName.clear();
                channels.closeChannel(2);
                return;
            }
        }
    }
}

void NameBand::lookUp(console::Console& con, devices::Channels& channels,
                      const std::string& destinationId, std::string& lastRecordNumber,
                      LogValues& log) {
    // A name blanked with its waypoint ID waits for the ID.
    if (hidden_) return;
    const std::string lookupKey = destinationId.substr(0, 3);
    if (lookupKey == lastRecordNumber) {
        // The library has been searched for this key in vain: a named
        // destination shows as it came, even one that shares the key.
        if (!isRecordNumber(destinationId) && onScreen_ != destinationId.substr(0, NameRoom))
            showAsSent(con, destinationId);
        return;
    }

    // A library without the record is read past its end: that failure ends
    // the search and the pass, and the monitor goes on at its loop head.
    try {
        search(con, channels, destinationId, lookupKey, lastRecordNumber, log);
    } catch (const console::Failure&) {
        log.waypointName.clear();
    }
}

}  // namespace monitor
