/*
 * Turns an endpoint into socket addresses in up to two passes of getaddrinfo. The first accepts
 * only numeric hosts and runs on the caller's thread; when it finds no literal, the second runs on
 * a detached thread while the caller waits and its turn hook keeps running. The two threads share
 * one mutex-guarded record that both own, so either may finish first.
 */
#include "devices/receivers/socket_address.h"

#include <netdb.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "console/flow/failure.h"
#include "console/give_up_at_esc.h"

namespace devices {

namespace {

// What the lookup thread hands back; shared, since a lookup the user leaves
// runs on to its end alone.
struct Lookup {
    std::mutex mutex;
    bool done = false;
    int status = 0;
    std::vector<SocketAddress> addresses;
};

addrinfo hintsFor(const Endpoint& endpoint, int type, bool numeric) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = type;
    // The port must be a number, so no service name is looked up. With a null host, AI_PASSIVE
    // yields the wildcard addresses; without it they would be loopback.
    hints.ai_flags =
        AI_NUMERICSERV | (numeric ? AI_NUMERICHOST : 0) | (endpoint.host.empty() ? AI_PASSIVE : 0);
    return hints;
}

int lookUp(const Endpoint& endpoint, const addrinfo& hints, std::vector<SocketAddress>& out) {
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(endpoint.host.empty() ? nullptr : endpoint.host.c_str(),
                                     endpoint.port.c_str(), &hints, &found);
    if (status != 0) return status;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        SocketAddress address;
        address.family = a->ai_family;
        address.length = a->ai_addrlen;
        // Copied out because the list is freed below; sockaddr_storage has room for the address of
        // either IP family.
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        out.push_back(address);
    }
    ::freeaddrinfo(found);
    return 0;
}

}  // namespace

int lookUpNow(const Endpoint& endpoint, int type, std::vector<SocketAddress>& found) {
    return lookUp(endpoint, hintsFor(endpoint, type, false), found);
}

TurnHook networkTurn(console::Console& con, const TurnHook& hook, const std::string& operation) {
    return hook ? hook : console::giveUpAtEsc(con, operation);
}

std::vector<SocketAddress> resolve(console::Console& con, const Endpoint& endpoint, int type,
                                   const std::string& operation, const TurnHook& turn) {
    std::vector<SocketAddress> addresses;
    // A literal, or no host at all, needs no resolver.
    const int literal = lookUp(endpoint, hintsFor(endpoint, type, true), addresses);
    if (literal == 0) return addresses;
    // EAI_NONAME here means the host is not a literal, so the resolver gets its turn; another
    // status ends the call before a thread starts.
    if (literal != EAI_NONAME) throw console::Failure(operation, ::gai_strerror(literal));

    auto lookup = std::make_shared<Lookup>();
    // Endpoint and hints are captured by value: after a timeout or a throwing hook the caller's
    // own are gone while getaddrinfo still runs.
    std::thread([lookup, endpoint, hints = hintsFor(endpoint, type, false)] {
        std::vector<SocketAddress> found;
        // Looked up without the lock, so the waiting side's check of `done` is not held up by the
        // resolver.
        const int status = lookUp(endpoint, hints, found);
        const std::lock_guard lock(lookup->mutex);
        lookup->status = status;
        lookup->addresses = std::move(found);
        // Set under the same lock as the results, so a waiter that sees it also sees them
        // complete.
        lookup->done = true;
    }).detach();
    const bool answered = waitUntil(
        con, std::chrono::steady_clock::now() + NetworkAnswerLimit, NetworkSlice,
        [&lookup] {
            const std::lock_guard lock(lookup->mutex);
            return lookup->done;
        },
        turn);
    if (!answered)
        throw console::Failure(operation, "no answer from the name server within " +
                                              std::to_string(NetworkAnswerLimit.count()) +
                                              " seconds");
    const std::lock_guard lock(lookup->mutex);
    if (lookup->status != 0) throw console::Failure(operation, ::gai_strerror(lookup->status));
    return std::move(lookup->addresses);
}

}  // namespace devices
