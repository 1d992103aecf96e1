// A receiver on a pseudo-terminal that sends recorded sentences when the
// test asks, and takes in everything the program writes (an upload) on a
// thread of its own, so that the program's writes never wait.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "support/pseudo_terminal.h"

namespace fault_tests {

class ScriptedReceiver {
  public:
    explicit ScriptedReceiver(std::string sentences = "") : sentences_(std::move(sentences)) {
        const int flags = ::fcntl(terminal_.master(), F_GETFL);
        ::fcntl(terminal_.master(), F_SETFL, flags | O_NONBLOCK);
        drainer_ = std::thread([this] { drain(); });
    }
    ~ScriptedReceiver() {
        stopping_ = true;
        drainer_.join();
    }
    ScriptedReceiver(const ScriptedReceiver&) = delete;
    ScriptedReceiver& operator=(const ScriptedReceiver&) = delete;

    const std::string& slavePath() const { return terminal_.slavePath(); }

    // Sends up to `count` more bytes of the sentences, as many as the line
    // takes now, and starts again at their end.
    void feed(std::size_t count) {
        if (sentences_.empty()) return;
        const std::size_t n = std::min(count, sentences_.size() - at_);
        const ssize_t sent = ::write(terminal_.master(), sentences_.data() + at_, n);
        if (sent > 0) at_ = (at_ + static_cast<std::size_t>(sent)) % sentences_.size();
    }

  private:
    void drain() {
        char buffer[4096];
        pollfd p{terminal_.master(), POLLIN, 0};
        while (!stopping_) {
            if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN))
                while (::read(terminal_.master(), buffer, sizeof buffer) > 0) {
                }
        }
    }

    testing_support::PseudoTerminal terminal_;
    std::string sentences_;
    std::size_t at_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread drainer_;
};

}  // namespace fault_tests
