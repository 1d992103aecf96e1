#include "devices/printers/printer_address.h"

#include <algorithm>

#include "console/flow/failure.h"
#include "devices/address_scheme.h"

namespace devices {

namespace {

// CUPS refuses these in a queue's name, as it refuses blanks, control
// characters and more than 127 characters.
constexpr std::string_view Refused = "/\\?'\"#";
constexpr std::size_t LongestName = 127;

bool printable(unsigned char c) {
    return c > ' ' && c != 0x7f;
}

}  // namespace

std::optional<CupsQueue> parsePrinterAddress(std::string_view value, const std::string& operation) {
    if (!hasScheme(value, CupsScheme)) return std::nullopt;
    const std::string_view name = value.substr(CupsScheme.size());
    const auto fail = [&](const std::string& what) {
        throw console::Failure(operation, what).about(std::string(value));
    };
    if (name.size() > LongestName) fail("a queue name has at most 127 characters");
    if (name.find_first_of(Refused) != std::string_view::npos ||
        !std::all_of(name.begin(), name.end(), printable))
        fail("not a CUPS queue name");
    return CupsQueue{std::string(name)};
}

}  // namespace devices
