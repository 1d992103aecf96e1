// Feeding the monitor through a pseudo-terminal: a receiver that sees how
// much of what it sent waits on the port's side, and a look at what the
// program has taken in but not read yet.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "console/flow/events.h"
#include "support/pseudo_terminal.h"

namespace testing_support {

class Receiver : public PseudoTerminal {
  public:
    Receiver() : probe_(::open(slavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~Receiver() { ::close(probe_); }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    // Characters sent that the port has not read yet.
    int unread() const {
        int n = 0;
        ::ioctl(probe_, FIONREAD, &n);
        return n;
    }
    // Sends at once and waits (a second at most) until the bytes can be read
    // on the port: a pseudo-terminal passes them on a moment later.
    void deliver(const std::string& bytes) const {
        const int expected = unread() + static_cast<int>(bytes.size());
        send(bytes);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (unread() < expected && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }

  private:
    int probe_;
};

// Whether the port behind `source` holds characters the monitor has not
// read: what its data event says when switched on, asked without changing it.
inline bool backlog(console::Events& events, console::EventSource source) {
    switch (events.state(source)) {
        case console::EventState::On:
            return events.pending(source);
        case console::EventState::Off: {
            events.enableEvent(source);
            const bool pending = events.pending(source);
            events.disableEvent(source);
            return pending;
        }
        default:
            return true;
    }
}

}  // namespace testing_support
