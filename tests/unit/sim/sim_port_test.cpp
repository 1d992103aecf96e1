// The pseudo-terminal as terno sees it: a serial port that can be opened,
// closed and reopened, with a link to it, and a sender that never blocks.
#include "tools/sim/sim_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

std::string readSome(int fd) {
    std::string text;
    pollfd p{fd, POLLIN, 0};
    char buffer[256];
    while (::poll(&p, 1, 1000) > 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find('\n') != std::string::npos) break;
    }
    return text;
}

TEST(SimPort, SendsToTheSlaveAcrossReopens) {
    testing_support::TempDir dir;
    const auto link = dir / "com1";
    {
        sim::SimPort port;
        port.linkAt(link);
        EXPECT_EQ(std::filesystem::read_symlink(link), port.slavePath());
        for (int visit = 0; visit < 2; ++visit) {
            const int fd = ::open(link.c_str(), O_RDWR | O_NOCTTY);
            ASSERT_GE(fd, 0);
            port.send("$GPGLL,5043.000,N,00105.000,W*7C\r\n");
            EXPECT_EQ(readSome(fd), "$GPGLL,5043.000,N,00105.000,W*7C\r\n") << "visit " << visit;
            ::close(fd);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
}

TEST(SimPort, NeverBlocksWhenNobodyReads) {
    sim::SimPort port;
    const std::string line(80, 'x');
    // Far more than any pseudo-terminal buffers: what does not fit is dropped.
    for (int i = 0; i < 20000; ++i) port.send(line);
    // Once the kernel has moved what it holds to the line, the next send
    // finds it stale and drops it.
    ::usleep(100000);
    port.send(line);
    const int fd = ::open(port.slavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // What waits is the last line and little more.
    char buffer[65536];
    ssize_t waiting = 0;
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) waiting += n;
    EXPECT_GE(waiting, 80);
    EXPECT_LE(waiting, 4096);
    ::close(fd);
}

TEST(SimPort, ReceivesLinesEndedByCarriageReturn) {
    sim::SimPort port;
    const int fd = ::open(port.slavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    const std::string upload = "$GPWPL,3415.250,S,15112.500,E,001\r$GPRTE,1,1,C,05,0";
    ASSERT_EQ(::write(fd, upload.data(), upload.size()), static_cast<ssize_t>(upload.size()));
    ::tcdrain(fd);
    std::vector<std::string> lines;
    for (int i = 0; i < 100 && lines.empty(); ++i) {
        ::usleep(10000);
        lines = port.receive();
    }
    EXPECT_EQ(lines, std::vector<std::string>{"$GPWPL,3415.250,S,15112.500,E,001"});
    ASSERT_EQ(::write(fd, "01\r\n", 4), 4);
    ::tcdrain(fd);
    lines.clear();
    for (int i = 0; i < 100 && lines.empty(); ++i) {
        ::usleep(10000);
        lines = port.receive();
    }
    EXPECT_EQ(lines, std::vector<std::string>{"$GPRTE,1,1,C,05,001"});
    ::close(fd);
}

}  // namespace
