// The receiver's end of a pseudo-terminal. terno opens the slave side as its
// serial port; this side keeps the slave open too, so terno may close and
// reopen it at will, and never blocks: what nobody reads is dropped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "devices/unique_fd.h"
#include "tools/sim/line_splitter.h"

namespace sim {

class SimPort {
  public:
    // Throws SimError when no pseudo-terminal can be had.
    SimPort();
    ~SimPort();
    SimPort(const SimPort&) = delete;
    SimPort& operator=(const SimPort&) = delete;

    const std::string& slavePath() const { return slavePath_; }
    int masterFd() const { return master_.get(); }

    // Makes `path` a symbolic link to the slave side, replacing an older
    // link there (never a file); removed again by the destructor.
    void linkAt(const std::filesystem::path& path);

    // Sends what the line takes now and drops the rest.
    void send(std::string_view bytes);

    // The lines that arrived since the last call (CR, LF or both end a line;
    // an unfinished line waits for its end).
    std::vector<std::string> receive();

  private:
    devices::UniqueFd master_;
    devices::UniqueFd slave_;
    std::string slavePath_;
    std::filesystem::path link_;
    LineSplitter lines_;
};

}  // namespace sim
