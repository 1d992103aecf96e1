// A printer port behind a channel: a printer device, or a regular file that
// fills like paper. Lines are 80 wide and end in CR LF.
#pragma once

#include <string>

#include "devices/target.h"
#include "devices/unique_fd.h"

namespace devices {

class PrinterPort : public Target {
  public:
    static constexpr int LineWidth = 80;

    PrinterPort(const std::string& port, const std::string& path);

    // A printer is opened for output only; reading it fails.
    std::string readField() override;
    // Continues a line longer than 80 characters on the next printer line.
    void write(std::string_view bytes) override;
    std::string_view lineEnd() const override { return "\r\n"; }
    void close() override;

  private:
    UniqueFd fd_;
    int column_ = 0;
};

}  // namespace devices
