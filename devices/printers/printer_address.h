// What an LPT port's value names: a device or file path, or a CUPS queue
// ("cups:" for the default destination, "cups:QUEUE", the scheme in any
// letter case).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace devices {

struct CupsQueue {
    // Empty for CUPS's default destination.
    std::string name;

    bool operator==(const CupsQueue&) const = default;
};

inline constexpr std::string_view CupsScheme = "cups:";

// Nothing when `value` is a path. Throws console::Failure (`operation`, what
// is wrong, about the value) on a "cups:" value that names no queue CUPS
// could have.
std::optional<CupsQueue> parsePrinterAddress(std::string_view value, const std::string& operation);

}  // namespace devices
