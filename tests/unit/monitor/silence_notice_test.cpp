// The notice of a quiet receiver on row 24: after five seconds without a
// sentence it says whether anything arrives, names the port and its device
// and counts the seconds; the next sentence takes it away.
#include "monitor/silence_notice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "console/terminal/headless.h"
#include "support/monitor_fixture.h"
#include "support/sample_sentences.h"
#include "support/sleeping_keys.h"

namespace {

namespace sample = testing_support::sample;

using monitor::SilenceNotice;
using std::chrono::milliseconds;
using std::chrono::seconds;

struct Notice : ::testing::Test {
    std::string row() const { return con.screen().rowText(24); }
    // The row's text without the blanks that centre it.
    std::string said() const {
        const std::string text = row();
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos) return {};
        return text.substr(first, text.find_last_not_of(' ') + 1 - first);
    }
    // Moves the clock on by `span`, the notice looked at every 100 ms with
    // `characters` more taken from the port each time.
    void pass(SilenceNotice& notice, milliseconds span, int characters = 0) {
        for (milliseconds t{0}; t <= span; t += milliseconds(100)) {
            at += milliseconds(100);
            taken += static_cast<std::uint64_t>(characters);
            notice.update(con, at, taken);
        }
    }

    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con{display, keys};
    SilenceNotice::Clock::time_point at = SilenceNotice::Clock::now();
    std::uint64_t taken = 0;
};

TEST_F(Notice, SaysNothingArrivesAndForHowLong) {
    SilenceNotice notice("COM1", "/dev/ttyS0");
    at = SilenceNotice::Clock::now();
    pass(notice, milliseconds(4700));
    EXPECT_EQ(said(), "");
    pass(notice, milliseconds(400));
    EXPECT_EQ(said(), "No data from COM1 (/dev/ttyS0) for 5 s");
    pass(notice, seconds(7));
    EXPECT_EQ(said(), "No data from COM1 (/dev/ttyS0) for 12 s");
    EXPECT_EQ(con.screen().colourAt(24, 22), testing_support::Normal);

    notice.sentenceRead(at);
    notice.update(con, at, taken);
    EXPECT_EQ(row(), std::string(80, ' '));
}

// A receiver at 9600 baud read at 4800: characters all the time, never a
// sentence.
TEST_F(Notice, SaysWhenCharactersFormNoSentence) {
    SilenceNotice notice("COM2", "/dev/ttyUSB0");
    at = SilenceNotice::Clock::now();
    pass(notice, seconds(6), 48);
    EXPECT_EQ(said(), "Characters but no sentence from COM2 (/dev/ttyUSB0) for 6 s");
    // When they stop too, nothing arrives at all, since the last of them.
    pass(notice, seconds(5));
    EXPECT_EQ(said(), "No data from COM2 (/dev/ttyUSB0) for 5 s");
}

TEST_F(Notice, TheTailOfTheLastSentenceIsNoStrayCharacter) {
    SilenceNotice notice("COM1", "/dev/ttyS0");
    at = SilenceNotice::Clock::now();
    notice.sentenceRead(at);
    pass(notice, milliseconds(300), 20);
    pass(notice, seconds(5));
    EXPECT_EQ(said().substr(0, 13), "No data from ");
}

// The silence counts from the sentence's header, not from the last of its
// characters: the first notice says 5 s, and each count after it is whole.
TEST_F(Notice, TheSilenceCountsFromTheLastSentencesHeader) {
    SilenceNotice notice("COM1", "/dev/ttyS0");
    at = SilenceNotice::Clock::now();
    notice.sentenceRead(at);
    const auto header = at;
    pass(notice, milliseconds(300), 20);
    while (said().empty()) pass(notice, milliseconds(0));
    EXPECT_EQ(at - header, milliseconds(5000));
    EXPECT_EQ(said(), "No data from COM1 (/dev/ttyS0) for 5 s");
    pass(notice, milliseconds(1900));
    EXPECT_EQ(said(), "No data from COM1 (/dev/ttyS0) for 7 s");
}

// A port that has gone is named with the reason until it shows life: a
// reopen that holds for a second, or characters.
TEST_F(Notice, APortThatHasGoneIsSaidUntilItIsBack) {
    SilenceNotice notice("COM1", "tcp://127.0.0.1:10110");
    at = SilenceNotice::Clock::now();
    notice.linkLost("Connection refused");
    pass(notice, milliseconds(200));
    EXPECT_EQ(said(), "COM1 (tcp://127.0.0.1:10110): connection refused; trying again");
    notice.linkOpened(at);
    pass(notice, milliseconds(800));
    EXPECT_EQ(said(), "COM1 (tcp://127.0.0.1:10110): connection refused; trying again");
    pass(notice, milliseconds(300));
    EXPECT_EQ(said(), "");
    notice.linkLost("device disconnected");
    pass(notice, milliseconds(100));
    EXPECT_EQ(said(), "COM1 (tcp://127.0.0.1:10110): device disconnected; trying again");
    pass(notice, milliseconds(100), 10);
    EXPECT_EQ(said(), "");
}

TEST_F(Notice, ALongDeviceNameGivesWayFromItsStart) {
    const std::string device =
        "/dev/serial/by-id/usb-u-blox_AG_-_www.u-blox.com_u-blox_GNSS_receiver-if00";
    SilenceNotice notice("COM1", device);
    at = SilenceNotice::Clock::now();
    pass(notice, seconds(6));
    const std::string text = said();
    EXPECT_EQ(text.size(), 78u);
    EXPECT_EQ(text.substr(0, 22), "No data from COM1 (...");
    EXPECT_EQ(text.substr(text.size() - 22), "receiver-if00) for 6 s");
}

TEST(NoticeHeaders, ASentenceIsNamedByItsHeader) {
    for (const char* header : {"$GPGLL", "!AIVDM", "$PGRME", "1*6B$GPRMC"})
        EXPECT_TRUE(SilenceNotice::namesSentence(header)) << header;
    for (const char* field : {"GPGLL", "$GPGL", "4916.45", "$gpgll", "x\x80\x81\x82\x83\x84"})
        EXPECT_FALSE(SilenceNotice::namesSentence(field)) << field;
}

// The whole monitor with a pseudo-terminal that stays silent, then speaks.
struct SilentReceiver : testing_support::MonitorFixture {
    testing_support::SleepingKeys sleeping{keys};
    SilentReceiver() { keySource = &sleeping; }
};

TEST_F(SilentReceiver, TheMonitorNamesASilentPortUntilASentenceComes) {
    const std::string expected = "No data from COM1 (" + com1.slavePath() + ") for 5 s";
    std::string seen;
    enterMonitor();
    keys.until(
        [&, this] {
            seen = textAt(24, 1, 80);
            return seen.find(expected) != std::string::npos;
        },
        milliseconds(8000));
    sentence(sample::Gll);
    run();
    EXPECT_FALSE(keys.timedOut()) << seen;
    EXPECT_EQ(textAt(24, 1, 80), std::string(80, ' '));
    EXPECT_EQ(textAt(8, 55, 2), "49");
}

}  // namespace
