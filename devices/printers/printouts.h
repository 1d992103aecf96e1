// What the CUPS printers have printed and where it is: sent as one job per
// printout, gathered into one while a port is held, and kept when it cannot
// be sent, to go before the port's next printout or, at the end, into a
// file (LPT1.PRN) so that nothing printed is lost.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devices/printers/cups_server.h"
#include "devices/printers/printer_address.h"

namespace devices {

class Printouts {
  public:
    // Printouts go to CUPS through `cups`; unsent ones are saved in
    // `directory`.
    Printouts(std::filesystem::path directory, CupsServer& cups)
        : directory_(std::move(directory)), cups_(cups) {}

    // A printout made on `port`, whose value `value` leads to `queue`: sent
    // after the port's kept ones, or added to the held one. Throws
    // console::Failure about the value when a send fails; what was not sent
    // is kept, whatever ends the send.
    void hand(const std::string& port, const std::string& value, const CupsQueue& queue,
              const std::string& title, std::string bytes);

    // From now on the port's printouts are gathered into one titled `title`.
    void hold(const std::string& port, const std::string& title);
    // Ends the hold and sends what it gathered, if anything; fails like hand().
    void sendHeld(const std::string& port);
    // Ends the hold and tries the send once, keeping it without a word when
    // that fails: for a way out that has no screen to show a failure on, or
    // to wait on.
    void releaseHeld(const std::string& port) noexcept;

    // Appends every kept printout to its port's file in the directory and
    // forgets it. One line per port, for the user: how many printouts, why,
    // and where they are now.
    std::vector<std::string> saveUnsent();

  private:
    struct Printout {
        std::string title;
        std::string bytes;
    };
    struct Port {
        std::string value;
        CupsQueue queue;
        std::deque<Printout> unsent;
        // Why the last send failed.
        std::string reason;
        std::optional<Printout> held;
    };

    // Sends the kept printouts in order, stopping at the first that fails.
    void sendUnsent(Port& port);
    // The file of the port's printouts, and the line that says where they went.
    std::string save(const std::string& name, Port& port);

    std::filesystem::path directory_;
    CupsServer& cups_;
    std::map<std::string, Port> ports_;
};

}  // namespace devices
