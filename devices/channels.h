// Channels #1 to #3: each bound to at most one target at a time, opened from
// the exact open strings the screens use. Every failure throws
// console::Failure; the caller's armed recovery decides what follows.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "devices/device_map.h"
#include "devices/printers/cups_server.h"
#include "devices/printers/printouts.h"

namespace devices {

// Replace writes a file into a temporary beside it; only a successful close
// puts it in the file's place, so a failed or abandoned write leaves the old
// file as it was.
enum class Direction { Input, Output, Replace };

class Target;  // a serial port, a printer or a file, behind one channel
struct SaveGuard;

class Channels {
  public:
    static constexpr int Count = 3;

    Channels(console::Console& con, DeviceMap map);
    ~Channels();
    Channels(const Channels&) = delete;
    Channels& operator=(const Channels&) = delete;

    // `target` is an open string: "COM1:4800,N,8,1,CS250,DS250,RB17000",
    // "LPT1", "gpswpt.dat". The channel must be closed. A printer that
    // leads to a CUPS queue names its job `printoutTitle`.
    void openChannel(int channel, std::string_view target, Direction direction,
                     std::string_view printoutTitle = "TERNO printout");
    // A replacement of the file `target` (Direction::Replace) that, when
    // the channel is closed, takes the file's place only while the file
    // holds what `guard` knows, and otherwise goes beside it: see
    // SafeReplace::commit. The guard must outlive the channel's close.
    void openGuardedReplacement(int channel, std::string_view target, SaveGuard& guard);
    // Closes the channel and opens it again on `target`, as the monitor does
    // to start its port over: what the port held unread is gone. A network
    // receiver already open there keeps its connection while it has one.
    void reopenChannel(int channel, std::string_view target, Direction direction);
    // Nothing happens on a channel that is not open.
    void closeChannel(int channel);
    void closeAllChannels();
    // Lets go of the channel without finishing its work: a file being
    // replaced stays as it was. For the unwinding after a failure.
    void abandonChannel(int channel);
    bool isOpen(int channel) const;
    // Whether the channel is open on a receiver whose link still holds: a
    // port that went away (unplugged, closed by its peer) has not.
    bool receiving(int channel) const;
    // Looks at the receiver's link on the channel, if one is open there:
    // one that has gone is disconnected, and its next read fails. Cheap
    // enough for every turn of a wait.
    void checkLink(int channel);

    // The next comma field, by the rules of the channel's target.
    std::string readField(int channel);
    // The next line of the receiver on the channel, whole: for a reader of
    // whole sentences, such as a transfer from a plotter.
    std::string readLine(int channel);
    void writeText(int channel, std::string_view text);
    void writeSpaces(int channel, int count);
    // The text, then the target's line end: CR on a serial port, CR LF on a
    // printer or a file.
    void writeLine(int channel, std::string_view text);

    // Runs at every turn while a receiver's read, a name lookup, a connect
    // or a CUPS step waits, so that the caller's keys stay live; it may
    // throw to abandon the wait. Without one, a read only keeps the
    // console's input flowing, and Esc gives up the other waits. Every
    // port and the CUPS server hold a copy, replaced here.
    void setReadWaitHook(std::function<void()> hook);

    // The write test: creates the scratch file GPTST.DAT on channel #1,
    // which must be closed, and closes it again. From then on the scratch
    // file counts as made until it is removed; the channels remove it when
    // they go, so that no way out of the program leaves it behind.
    void makeScratchFile();
    bool scratchFileMade() const { return scratchFileMade_; }
    // Removes the scratch file GPTST.DAT, in any letter case; a missing one
    // is not an error.
    void removeScratchFile();

    // The CUPS printers' printouts: held, sent, and kept when unsent.
    Printouts& printouts() { return printouts_; }
    // Closes every channel as the program's end does, then saves every
    // printout that could not be sent (LPT1.PRN) and says so, one line per
    // port: for the program's end, while there is still someone to tell.
    std::vector<std::string> keepUnsentPrintouts();

    // Why TERNO_RECORD stopped, once it could not be written: from then on
    // no port records.
    const std::optional<console::Failure>& recordingFailure() const { return recordingFailure_; }

    const DeviceMap& deviceMap() const { return map_; }
    // Characters the receiver ports, serial or network, have handed to
    // readers so far.
    static std::uint64_t charactersTaken();
    console::Console& console() { return con_; }

  private:
    std::unique_ptr<Target>& slot(int channel);
    // The slot of a channel about to be opened.
    std::unique_ptr<Target>& closedSlot(int channel);
    // The target open on the channel in that direction, or a Failure of
    // `operation` ("read", "write").
    Target& open(int channel, Direction direction, const char* operation);
    // Without a poll point: the destructor uses it too.
    void unlinkScratchFile();
    // Closes and forgets every target without a poll point or a failure;
    // an unfinished replacement is dropped, leaving the old file.
    void closeAtEnd() noexcept;

    console::Console& con_;
    DeviceMap map_;
    std::function<void()> readWaitHook_;
    // Waits for CUPS with a copy of the same hook as a read.
    CupsServer cups_;
    Printouts printouts_;
    std::unique_ptr<Target> targets_[Count];
    bool scratchFileMade_ = false;
    std::optional<console::Failure> recordingFailure_;
    // When each COM port last connected to a network receiver: however
    // often it is asked, a port connects at most four times a second.
    std::chrono::steady_clock::time_point lastConnect_[2]{};
};

}  // namespace devices
