// The monitor on a receiver across the network whose link comes and goes:
// a peer that closes, resets, falls silent or dies is a receiver unplugged,
// connected again at most four times a second; a link that works is kept
// through the monitor's reopens, and a flood is read, not dropped.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <random>
#include <string>

#include "support/driven_keys.h"
#include "support/nmea_logs.h"
#include "support/program_fixture.h"
#include "support/sleeping_keys.h"
#include "support/tcp_peer.h"

namespace {

using std::chrono::milliseconds;
using testing_support::TcpPeer;
namespace keys = console::keys;

const std::string GllA = "$GPGLL,4916.45,N,12311.12,W*71\r\n";
const std::string GllB = "$GPGLL,5010.20,N,00412.30,E*69\r\n";
const std::string PositionA =
    "  49\xF8"
    "16.45'N   ";
const std::string PositionB =
    "  50\xF8"
    "10.20'N   ";

struct NetworkLink : testing_support::ProgramFixtureWith<testing_support::DrivenKeys> {
    NetworkLink() { keySource = &sleeping; }
    ~NetworkLink() override { program.reset(); }

    // Into the monitor on COM1, which leads to `peer`.
    void enterMonitor(const TcpPeer& peer) {
        map.com1 = peer.address();
        keys.press(keys::Enter).press(keys::Enter).until([this] {
            return textAt(5, 18, 16) == "Esc to Main Menu";
        });
    }
    void showsPosition(const std::string& position) {
        keys.until([this, position] { return textAt(8, 53, 15) == position; });
    }
    void leave() {
        keys.press(keys::Esc).until([this] { return textAt(9, 35, 13) == " Monitor GPS "; });
        run();
        std::string shown;
        for (int row = 1; row <= 25; ++row) shown += textAt(row, 1, 80) + "\n";
        EXPECT_FALSE(keys.timedOut()) << shown;
    }

    testing_support::SleepingKeys sleeping{keys};
};

// What the first connection meets; every later one is served GLL B.
struct FirstConnection {
    const char* name;
    TcpPeer::Behaviour fate;
};

void PrintTo(const FirstConnection& first, std::ostream* out) {
    *out << first.name;
}

struct PeerThatGoes : NetworkLink, ::testing::WithParamInterface<FirstConnection> {};

TEST_P(PeerThatGoes, IsConnectedAgainAndItsSentencesShown) {
    TcpPeer peer([](int fd, int index, const std::atomic<bool>& stopping) {
        if (index == 1) return GetParam().fate(fd, index, stopping);
        TcpPeer::sendEvery(fd, GllB, milliseconds(100), stopping);
    });
    enterMonitor(peer);
    showsPosition(PositionB);
    leave();
    EXPECT_EQ(peer.connections(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Tcp, PeerThatGoes,
    ::testing::Values(FirstConnection{"ClosesAtOnce", [](int, int, const std::atomic<bool>&) {}},
                      // A plotter rebooting: it says nothing for a while, then closes.
                      FirstConnection{"ClosesAfterASilence",
                                      [](int, int, const std::atomic<bool>& stopping) {
                                          TcpPeer::pause(milliseconds(1500), stopping);
                                      }},
                      FirstConnection{"ClosesMidSentence",
                                      [](int fd, int, const std::atomic<bool>& stopping) {
                                          TcpPeer::sendAll(fd, GllA + "$GPGLL,50", stopping);
                                          TcpPeer::pause(milliseconds(300), stopping);
                                      }},
                      FirstConnection{"Resets", [](int fd, int, const std::atomic<bool>& stopping) {
                                          TcpPeer::sendAll(fd, GllA, stopping);
                                          TcpPeer::pause(milliseconds(300), stopping);
                                          const linger abort{1, 0};
                                          ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort,
                                                       sizeof abort);
                                      }}));

TEST_F(NetworkLink, APeerThatDiesIsNamedWithTheReasonUntilItComesBack) {
    TcpPeer peer([](int fd, int index, const std::atomic<bool>& stopping) {
        TcpPeer::sendEvery(fd, index == 1 ? GllA : GllB, milliseconds(100), stopping);
    });
    const std::string refused = "COM1 (" + peer.address() + "): connection refused; trying again";
    enterMonitor(peer);
    showsPosition(PositionA);
    keys.then([&] { peer.die(); });
    keys.until([&] { return textAt(24, 1, 80).find(refused) != std::string::npos; });
    keys.then([&] { EXPECT_EQ(textAt(8, 53, 15), std::string(15, ' ')); });
    keys.idleFor(milliseconds(500));
    keys.then([&] {
        EXPECT_NE(textAt(24, 1, 80).find(refused), std::string::npos);
        peer.comeBack();
    });
    showsPosition(PositionB);
    keys.then([&] { EXPECT_EQ(textAt(24, 1, 80), std::string(80, ' ')); });
    leave();
}

// A peer that greets each client with a burst and then floods the monitor
// with sentences of the other mode, so that its reopen rule fires many
// times a second; it takes one client only, as a socat without fork does.
TEST_F(NetworkLink, TheMonitorsReopensKeepTheConnection) {
    std::atomic<bool> second = false;
    TcpPeer peer(
        [&second](int fd, int, const std::atomic<bool>& stopping) {
            std::string greeting;
            for (int i = 1; i <= 20; ++i)
                greeting += "$GPGSV,5," + std::to_string(i % 5 + 1) +
                            ",20,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n";
            if (!TcpPeer::sendAll(fd, greeting, stopping)) return;
            std::string burst;
            for (int i = 0; i < 10; ++i)
                burst += "$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,191194,020.3,E*68\r\n";
            while (!stopping && TcpPeer::sendAll(fd, burst + (second ? GllB : GllA), stopping))
                TcpPeer::pause(milliseconds(20), stopping);
        },
        true);
    enterMonitor(peer);
    showsPosition(PositionA);
    keys.idleFor(milliseconds(1500));
    keys.then([&] { second = true; });
    showsPosition(PositionB);
    leave();
    EXPECT_EQ(peer.connections(), 1);
}

// A backlog far larger than the receive buffer, all at once: TCP holds
// what the buffer cannot, the monitor reads on, and the link stays.
TEST_F(NetworkLink, AFloodIsReadThroughOnOneConnection) {
    const std::string backlog = testing_support::readNmeaLog("ublox-neo-m9n-nmea.log");
    ASSERT_GT(backlog.size(), 60000u);
    TcpPeer peer([&](int fd, int, const std::atomic<bool>& stopping) {
        if (TcpPeer::sendAll(fd, backlog, stopping))
            TcpPeer::sendEvery(fd, GllB, milliseconds(100), stopping);
    });
    enterMonitor(peer);
    showsPosition(PositionB);
    leave();
    EXPECT_EQ(peer.connections(), 1);
}

// A peer that vanished without closing: after 15 s of silence the link is
// taken down and made again.
TEST_F(NetworkLink, AConnectionSilentFor15SecondsIsMadeAgain) {
    TcpPeer peer([](int fd, int index, const std::atomic<bool>& stopping) {
        if (index == 1) {
            TcpPeer::sendAll(fd, GllA, stopping);
            TcpPeer::holdSilent(fd, std::chrono::seconds(30), stopping);
            return;
        }
        TcpPeer::sendEvery(fd, GllB, milliseconds(100), stopping);
    });
    enterMonitor(peer);
    showsPosition(PositionA);
    keys.idleFor(milliseconds(13000));
    keys.then([&] { EXPECT_EQ(peer.connections(), 1); });
    keys.until([this] { return textAt(8, 53, 15) == PositionB; }, milliseconds(5000));
    leave();
    EXPECT_EQ(peer.connections(), 2);
}

// A flood of binary noise without a sentence in it, as a receiver at the
// wrong speed sends: the row says characters come.
TEST_F(NetworkLink, NoiseIsCharactersButNoSentence) {
    TcpPeer peer([](int fd, int, const std::atomic<bool>& stopping) {
        std::mt19937 random(7);
        std::string noise(4096, '\0');
        while (!stopping) {
            // No "$" or "!": nothing in it can start a sentence.
            for (char& c : noise) {
                do c = static_cast<char>(random() % 256);
                while (c == '$' || c == '!');
            }
            if (!TcpPeer::sendAll(fd, noise, stopping)) return;
        }
    });
    const std::string expected = "Characters but no sentence from COM1 (" + peer.address();
    enterMonitor(peer);
    keys.until([&] { return textAt(24, 1, 80).find(expected) != std::string::npos; },
               milliseconds(9000));
    leave();
    EXPECT_EQ(peer.connections(), 1);
}

}  // namespace
