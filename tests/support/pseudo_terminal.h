// A pseudo-terminal pair: the program opens the slave side as its serial
// port, the test plays the receiver on the master side.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

class PseudoTerminal {
  public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        slavePath_ = ::ptsname(master_);
        // Keep the slave side open ourselves, so that the receiver's writes
        // are kept while the program has the port closed.
        holder_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
        termios raw{};
        ::tcgetattr(holder_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(holder_, TCSANOW, &raw);
    }
    ~PseudoTerminal() {
        if (holder_ >= 0) ::close(holder_);
        if (master_ >= 0) ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& slavePath() const { return slavePath_; }
    int master() const { return master_; }

    // What the receiver sends.
    void send(std::string_view bytes) const {
        if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("pseudo-terminal write failed");
    }

  private:
    int master_ = -1;
    int holder_ = -1;
    std::string slavePath_;
};

}  // namespace testing_support
