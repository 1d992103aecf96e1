// One printout for a stretch of the program on a port that leads to a CUPS
// queue: every close of the port meanwhile adds to it, and the stretch's end
// sends it as one job. A device printer is not touched.
#pragma once

#include <string>

#include "devices/channels.h"

namespace devices {

class PrintoutHold {
  public:
    PrintoutHold(Channels& channels, std::string port, const std::string& title);
    // A stretch left without send(), by a failure or a signal: the printout
    // is tried once and otherwise kept, never lost.
    ~PrintoutHold();
    PrintoutHold(const PrintoutHold&) = delete;
    PrintoutHold& operator=(const PrintoutHold&) = delete;

    // Throws console::Failure with CUPS's reason; the printout is kept.
    void send();

  private:
    Printouts& printouts_;
    std::string port_;
};

}  // namespace devices
