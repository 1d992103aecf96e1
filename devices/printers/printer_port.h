// A printer port behind a channel: a printer device, or a regular file that
// fills like paper, with the lines PaperLines forms. A printer that takes
// nothing never holds the program: its writes are paced ones (writePaced),
// which wait with keys and signals live and give up after a while.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/flow/failure.h"
#include "devices/printers/paper_lines.h"
#include "devices/target.h"
#include "devices/unique_fd.h"

namespace devices {

class PrinterPort : public Target {
  public:
    // While the printer takes nothing, `con` keeps the keyboard and the
    // serial ports live.
    PrinterPort(console::Console& con, const std::string& port, const std::string& path);

    // A printer is opened for output only; reading it fails.
    std::string readField() override;
    // Continues a line longer than 80 characters on the next printer line.
    void write(std::string_view bytes) override;
    std::string_view lineEnd() const override { return "\r\n"; }
    void close() override;

  private:
    // The system's reason for `errnum`, naming the device or file.
    console::Failure failure(const std::string& operation, int errnum) const;

    console::Console& con_;
    // The device or file the port leads to, as failures name it.
    std::string path_;
    UniqueFd fd_;
    PaperLines lines_;
};

}  // namespace devices
