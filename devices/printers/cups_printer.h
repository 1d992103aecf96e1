// A printer port that leads to a CUPS queue: what is written is formed into
// lines as on any printer and kept in memory; the close hands it over as one
// printout. An empty printout, as when a port screen only proves the
// printer there, sends nothing.
#pragma once

#include <string>
#include <string_view>

#include "devices/printers/cups_server.h"
#include "devices/printers/paper_lines.h"
#include "devices/printers/printer_address.h"
#include "devices/printers/printouts.h"
#include "devices/target.h"

namespace devices {

class CupsPrinter : public Target {
  public:
    // Fails, about `value`, with CUPS's reason when the queue cannot take a
    // job now.
    CupsPrinter(CupsServer& cups, Printouts& printouts, const std::string& port, std::string value,
                CupsQueue queue, std::string title);

    std::string readField() override;
    void write(std::string_view bytes) override;
    std::string_view lineEnd() const override { return "\r\n"; }
    void close() override;

  private:
    Printouts& printouts_;
    std::string value_;
    CupsQueue queue_;
    std::string title_;
    PaperLines lines_;
    std::string paper_;
};

}  // namespace devices
