// A real gpsd for the tests, on a loopback port and a control socket of its
// own, reading the devices it is given; stopped with the test. And a
// receiver that sends its sentences to a pseudo-terminal from a thread of
// its own, as a device gpsd reads does.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "support/pseudo_terminal.h"

extern char** environ;

namespace testing_support {

class GpsdProcess {
  public:
    static bool installed() {
        for (const char* path : {"/usr/sbin/gpsd", "/usr/bin/gpsd", "/usr/local/sbin/gpsd"})
            if (::access(path, X_OK) == 0) return true;
        return false;
    }

    GpsdProcess(int port, std::string controlSocket, const std::string& device)
        : port_(port), control_(std::move(controlSocket)) {
        const std::string portText = std::to_string(port);
        const char* argv[] = {
            "gpsd",           "-N",           "-n",   "-S", portText.c_str(), "-F",
            control_.c_str(), device.c_str(), nullptr};
        if (::posix_spawnp(&pid_, "gpsd", nullptr, nullptr, const_cast<char* const*>(argv),
                           environ) != 0)
            pid_ = 0;
    }
    ~GpsdProcess() { stop(); }
    GpsdProcess(const GpsdProcess&) = delete;
    GpsdProcess& operator=(const GpsdProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    // Until gpsd takes connections, 10 s at most.
    bool awaitListening() const {
        for (int tries = 0; tries < 200; ++tries) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(port_));
            const bool answered =
                ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (answered) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // A device plugged in, told to gpsd as the hotplug scripts tell it.
    bool add(const std::string& device) const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // gpsd's answer is awaited a moment at most.
        const timeval limit{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, control_.c_str(), sizeof address.sun_path - 1);
        const std::string command = "+" + device + "\r\n";
        const bool told =
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::write(fd, command.data(), command.size()) == static_cast<ssize_t>(command.size());
        char answer[16];
        if (told) [[maybe_unused]]
            const ssize_t n = ::read(fd, answer, sizeof answer);
        ::close(fd);
        return told;
    }

  private:
    int port_;
    std::string control_;
    pid_t pid_ = 0;
};

// A receiver that sends `sentences` every 50 ms until it goes.
class FeedingReceiver : public PseudoTerminal {
  public:
    explicit FeedingReceiver(std::string sentences) : sentences_(std::move(sentences)) {
        // gpsd drops its privileges once started: a device that comes later
        // must be open to it.
        ::chmod(slavePath().c_str(), 0666);
        // A device nobody reads fills up: the feeder never waits on it, so
        // that it always ends when asked.
        ::fcntl(master(), F_SETFL, ::fcntl(master(), F_GETFL) | O_NONBLOCK);
        feeder_ = std::thread([this] {
            while (!stop_) {
                if (::write(master(), sentences_.data(), sentences_.size()) < 0 && errno != EAGAIN)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~FeedingReceiver() {
        stop_ = true;
        feeder_.join();
    }
    FeedingReceiver(const FeedingReceiver&) = delete;
    FeedingReceiver& operator=(const FeedingReceiver&) = delete;

  private:
    std::string sentences_;
    std::atomic<bool> stop_ = false;
    std::thread feeder_;
};

}  // namespace testing_support
