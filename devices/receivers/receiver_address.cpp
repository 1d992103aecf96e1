/*
 * Splits a network device value into its kind and endpoints, checking the form only and looking
 * nothing up. The text before the first "://" picks the kind, and the kind decides which parts of
 * the rest are required. One endpoint parser serves all three kinds, and both halves of a UDP
 * value. A failure at any depth leaves as an exception, so no half-filled address reaches the
 * caller.
 */
#include "devices/receivers/receiver_address.h"

#include <algorithm>
#include <iterator>

#include "console/flow/failure.h"
#include "devices/address_scheme.h"
#include "devices/open_string.h"

namespace devices {

namespace {

// Short enough for the open screen to show some of the value beside it.
constexpr std::string_view Kinds = "not a path or network address";

constexpr std::string_view SchemeEnd = "://";

// Each kind by the scheme that names it, in any letter case.
struct Scheme {
    NetworkKind kind;
    std::string_view name;
};
constexpr Scheme Schemes[] = {
    {NetworkKind::Tcp, "tcp://"},
    {NetworkKind::Udp, "udp://"},
    {NetworkKind::Gpsd, "gpsd://"},
};

// Carries what failures need through the parsing. It holds a view and a reference, so it must not
// outlive the arguments of the call that made it.
struct Parser {
    std::string_view value;
    const std::string& operation;

    // The failure is about the whole value, even when only one part of it is wrong, so the user
    // sees the text as it was entered.
    [[noreturn]] void fail(const std::string& what) const {
        throw console::Failure(operation, what).about(std::string(value));
    }

    // Five characters at most, as 65535 has: more leading zeros are refused.
    std::string port(std::string_view text) const {
        const auto number = text.size() <= 5 ? parseNumber(text) : std::nullopt;
        if (!number || *number < 1)
            fail("port \"" + std::string(text) + "\" is not a number from 1 to 65535");
        return std::string(text);
    }

    // HOST[:PORT], HOST an IPv6 literal in brackets, a name or an IPv4
    // literal; `defaultPort` empty makes the port required.
    Endpoint endpoint(std::string_view text, std::string_view defaultPort,
                      bool hostRequired) const {
        // For "[::1]:10110" the bracket closes at index 4, so the host is "::1" and the rest
        // ":10110".
        Endpoint result;
        std::string_view rest;
        if (!text.empty() && text.front() == '[') {
            const auto close = text.find(']');
            if (close == std::string_view::npos) fail("\"[\" without \"]\"");
            result.host = std::string(text.substr(1, close - 1));
            if (result.host.empty()) fail("empty IPv6 address in brackets");
            rest = text.substr(close + 1);
            if (!rest.empty() && rest.front() != ':') fail("\":PORT\" must follow \"]\"");
        } else {
            // The first colon ends the host, which is why IPv6 literals need brackets: "fe80::1"
            // would split into host "fe80" and port text ":1".
            const auto colon = text.find(':');
            result.host = std::string(text.substr(0, colon));
            // The rest keeps its colon, so "plotter" has an empty rest and may take the default
            // port, while "plotter:" hands port() an empty text.
            if (colon != std::string_view::npos) rest = text.substr(colon);
        }
        // Catches what the splitting lets through, such as a path after the host or a second "@"
        // in a UDP value.
        if (result.host.find_first_of(" /@[]") != std::string::npos)
            fail("bad host \"" + result.host + "\"");
        if (hostRequired && result.host.empty()) fail("no host");
        if (rest.empty()) {
            if (defaultPort.empty()) fail("no port");
            result.port = std::string(defaultPort);
        } else {
            result.port = port(rest.substr(1));
        }
        return result;
    }
};

}  // namespace

std::optional<ReceiverAddress> parseReceiverAddress(std::string_view value,
                                                    const std::string& operation) {
    // A value without "://" is left to the caller as a device path. With one anywhere in it, the
    // value either parses as an address or throws.
    const auto scheme = value.find(SchemeEnd);
    if (scheme == std::string_view::npos) return std::nullopt;
    const Parser parser{value, operation};
    const auto* named = std::find_if(std::begin(Schemes), std::end(Schemes), [&](const Scheme& s) {
        return hasScheme(value, s.name) && s.name.size() == scheme + SchemeEnd.size();
    });
    if (named == std::end(Schemes)) parser.fail(std::string(Kinds));
    const std::string_view rest = value.substr(named->name.size());
    ReceiverAddress address;
    address.kind = named->kind;
    switch (address.kind) {
        case NetworkKind::Tcp:
            address.endpoint = parser.endpoint(rest, {}, true);
            break;
        case NetworkKind::Gpsd:
            address.endpoint = parser.endpoint(rest, GpsdPort, true);
            break;
        case NetworkKind::Udp: {
            // In ":10110@plotter:10111" the "@" is at 6: ":10110" is listened on and
            // "plotter:10111" gets the uploads. Without "@", substr takes the whole rest. Only the
            // upload side must name a host.
            const auto at = rest.find('@');
            address.endpoint = parser.endpoint(rest.substr(0, at), {}, false);
            if (at != std::string_view::npos)
                address.uploadTo = parser.endpoint(rest.substr(at + 1), {}, true);
            break;
        }
    }
    return address;
}

}  // namespace devices
