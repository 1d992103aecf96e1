// Writes every byte to a descriptor, going on after short writes; a write
// the device refuses is a console::Failure. A device that takes bytes at
// its own pace (a receiver's line, a printer) is written to by the one
// paced writer, whose waits keep keys and events live, and a receiver's
// close waits until the line has taken everything.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "devices/receivers/transmit_buffer.h"

namespace devices {

void writeAll(int fd, std::string_view bytes, const std::string& operation);

// Whether the device may take more now (a connect under way: whether it is
// answered), asked without waiting: the console's wait is the only sleep.
bool writable(int fd);

// A device written at its own pace: the non-blocking descriptor (a socket
// is sent to without SIGPIPE) and the console, whose keys and events stay
// live while a write or a close waits.
struct PacedLine {
    console::Console& con;
    int fd;
    bool socket = false;
    // A receiver's line: what it holds goes out no faster than the line
    // rate. Without one, bytes go as fast as the device takes them.
    TransmitBuffer* transmit = nullptr;
    // What a device that takes nothing for ten seconds is said to do.
    std::string_view stall = "output not accepted";
};

// Waits until the next piece of a write of `count` characters fits in the
// line's transmit buffer (TransmitBuffer::nextPieceAt); true when it had to.
bool awaitRoom(const PacedLine& line, std::size_t count);

// Every byte goes to the device, waiting while its transmit buffer is full
// or the device takes no more; ten seconds in which the device takes
// nothing is a failure. Returns false, the rest unsent, when the write
// fails with one of `gone`: the device has left. `tookSome` is set once any
// byte went out.
bool writePaced(const PacedLine& line, std::string_view bytes, const std::string& operation,
                std::initializer_list<int> gone, bool& tookSome);

// What a device holds that its far end has not taken yet: a count, or
// nothing once the far end has gone and no more can be taken. Asked at
// every turn of a close's wait; it may throw to end the wait.
using UnsentProbe = std::function<std::optional<int>()>;

// Waits until the line has sent everything its transmit buffer took and
// the device holds nothing unsent, or its far end has gone; ten seconds in
// which what the device holds does not go down is a failure.
void awaitSent(const PacedLine& line, const std::string& operation, const UnsentProbe& unsent);

}  // namespace devices
