// What a COM port's device value names: a device path, or a receiver on the
// network ("tcp://plotter:10110", "udp://:10110", "gpsd://localhost"), the
// scheme in any letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace devices {

enum class NetworkKind { Tcp, Udp, Gpsd };

struct Endpoint {
    std::string host;  // a name or a literal, without IPv6 brackets; may be empty
    std::string port;  // decimal, 1 to 65535

    bool operator==(const Endpoint&) const = default;
};

struct ReceiverAddress {
    NetworkKind kind = NetworkKind::Tcp;
    // Where a TCP or gpsd port connects; what a UDP port listens on, every
    // address when the host is empty.
    Endpoint endpoint;
    // Where a UDP port sends uploads; none makes it a listen-only port.
    std::optional<Endpoint> uploadTo;

    bool operator==(const ReceiverAddress&) const = default;
};

inline constexpr std::string_view GpsdPort = "2947";

// Nothing when `value` is a device path. Throws console::Failure
// (`operation`, what is wrong, about the value) on a value that has a scheme and is no
// address TERNO takes.
std::optional<ReceiverAddress> parseReceiverAddress(std::string_view value,
                                                    const std::string& operation);

}  // namespace devices
