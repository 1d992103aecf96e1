#include "devices/printers/cups_printer.h"

#include <utility>

#include "console/flow/failure.h"

namespace devices {

CupsPrinter::CupsPrinter(CupsServer& cups, Printouts& printouts, const std::string& port,
                         std::string value, CupsQueue queue, std::string title)
    : Target(port, Direction::Output),
      printouts_(printouts),
      value_(std::move(value)),
      queue_(std::move(queue)),
      title_(std::move(title)) {
    try {
        cups.checkQueue(queue_, "open " + port);
    } catch (const console::Failure& failure) {
        throw failure.about(value_);
    }
}

std::string CupsPrinter::readField() {
    throw console::Failure("read " + name(), "a printer cannot be read").about(value_);
}

void CupsPrinter::write(std::string_view bytes) {
    paper_ += lines_.form(bytes);
}

void CupsPrinter::close() {
    if (paper_.empty()) return;
    printouts_.hand(name(), value_, queue_, title_, std::exchange(paper_, {}));
}

}  // namespace devices
