/*
 * Splits an option's text at its last colon into host and port, looks the pair up and returns the
 * first address found. describeAddress goes the other way, asking for numeric host and port so
 * that no name lookup is involved.
 */
#include "tools/sim/net_address.h"

#include <netdb.h>

#include <vector>

#include "devices/open_string.h"
#include "tools/sim/sim_error.h"

namespace sim {

NetAddress resolveAddress(const std::string& text, const std::string& option,
                          const std::string& fallbackHost) {
    // The last colon, because an IPv6 host has colons of its own: "[::1]:10110" gives "[::1]" and
    // "10110". Without a colon the whole text is the port.
    const std::size_t colon = text.rfind(':');
    std::string host = colon == std::string::npos ? fallbackHost : text.substr(0, colon);
    const std::string port = colon == std::string::npos ? text : text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host.empty() || !devices::parseNumber(port))
        throw SimError("bad " + option + " \"" + text + "\": expected " +
                       (fallbackHost.empty() ? "HOST:PORT" : "[ADDRESS:]PORT") +
                       ", a port from 0 to 65535");
    std::vector<NetAddress> found;
    // The option's name also picks the socket type, so renaming "--udp" must be done here too.
    const int type = option == "--udp" ? SOCK_DGRAM : SOCK_STREAM;
    if (const int status = devices::lookUpNow({host, port}, type, found); status != 0)
        throw SimError("cannot resolve " + option + " \"" + host + "\": " + ::gai_strerror(status));
    return found.front();
}

std::string describeAddress(const sockaddr* address, socklen_t length) {
    char host[NI_MAXHOST];
    char port[NI_MAXSERV];
    if (::getnameinfo(address, length, host, sizeof host, port, sizeof port,
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return "?";
    const std::string name = address->sa_family == AF_INET6 ? "[" + std::string(host) + "]" : host;
    return name + ":" + port;
}

}  // namespace sim
