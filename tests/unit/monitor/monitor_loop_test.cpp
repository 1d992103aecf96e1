// The monitor's loop: entering and leaving, the wait, the reader, the keys,
// the reopen rules and the silent recovery, with a pseudo-terminal as the
// receiver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/monitor_fixture.h"
#include "support/open_counter.h"
#include "support/sample_sentences.h"

namespace {

using namespace testing_support;
using console::EventSource;
using console::EventState;
using console::Place;
namespace keys = console::keys;
using monitor::Area;
using monitor::MonitorMode;
using Kind = monitor::SentenceCounts::Kind;

const std::string Gll = sample::Gll;
const std::string Bwc = "$GPBWC,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A*2C";
const std::string Bwr = sample::Bwr;
const std::string Vtg = "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48";
const std::string Xte = "$GPXTE,A,A,0.25,L,N*6F";
const std::string Position =
    "  49\xF8"
    "16.45'N   ";

struct MonitorLoop : MonitorFixture {
    bool inMainMenu() const { return textAt(9, 35, 13) == " Monitor GPS "; }
    bool gpsIndicator() const { return colourAt(14, 3) == Highlighted; }
    EventState state(EventSource source) const { return program->con.events().state(source); }
};

TEST_F(MonitorLoop, TheRoadOfOneGllSentence) {
    enterMonitor();
    keys.then([this] {
        // 7. The monitor waits for the data event of COM1.
        EXPECT_EQ(state(EventSource::SerialData1), EventState::On);
        EXPECT_EQ(session().values.gllLatitude, "");
    });
    sentence(Gll);
    run();
    EXPECT_FALSE(keys.timedOut());
    // 5. The position at rows 8 and 9, counted and marked.
    EXPECT_EQ(textAt(8, 53, 15), Position);
    EXPECT_EQ(textAt(9, 53, 15),
              " 123\xF8"
              "11.12'W   ");
    const auto& s = session().state;
    EXPECT_EQ(s.counts.shown(Kind::Gll), 1);
    EXPECT_TRUE(s.areas.refreshed().has(Area::Position));
    EXPECT_EQ(s.areas.updatesSinceCheck(), 1);
    // 6. The activity bar has moved and the right band is back.
    EXPECT_EQ(textAt(5, 37, 2), "\xAF\xFE");
    EXPECT_EQ(screen().byteAt(8, 70), 0xDD);
    // 7. The loop head has emptied the pass values; the copies stay. The
    // reader has gone on to the line feed and waits for the next field.
    EXPECT_EQ(session().values.gllLatitude, "");
    EXPECT_EQ(session().log.latitude, "4916.45");
    EXPECT_EQ(session().log.lonHemisphere, "W");
    EXPECT_EQ(state(EventSource::SerialData1), EventState::Off);
    EXPECT_EQ(s.headerReads, 2);
}

TEST_F(MonitorLoop, EscLeavesForTheMainMenuFromEveryState) {
    struct Case {
        const char* name;
        std::function<void(MonitorLoop&)> script;
    };
    const Case cases[] = {
        {"waiting", [](MonitorLoop&) {}},
        {"inside a field", [](MonitorLoop& t) { t.send("$GPGLL,4916"); }},
        {"after a sentence", [](MonitorLoop& t) { t.sentence(Gll); }},
        {"in GPS mode",
         [](MonitorLoop& t) {
             t.keys.press(keys::F10);
             t.settleInWait();
         }},
        {"waiting for a fix",
         [](MonitorLoop& t) {
             t.keys.press(keys::F10);
             t.settleInWait();
             t.sentence("$GPGGA,1,2,N,3,E,0,00");
             t.send("$GPGLL,1,N,2,");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        enterMonitor();
        c.script(*this);
        keys.press(keys::Esc).idle(2);
        run();
        EXPECT_FALSE(keys.timedOut());
        EXPECT_TRUE(inMainMenu());
        EXPECT_FALSE(program->channels.isOpen(1));
        for (auto source : {EventSource::SerialData1, EventSource::SerialData2,
                            EventSource::FunctionKey3, EventSource::FunctionKey10})
            EXPECT_EQ(state(source), EventState::Off);
        EXPECT_FALSE(program->con.failures().armed());
    }
}

TEST_F(MonitorLoop, OtherKeysAreDroppedAndF3DoesNothingInNavigationMode) {
    enterMonitor();
    sentence(Gll);
    keys.type("x").press(keys::F3).press(keys::Enter);
    settle();
    run();
    EXPECT_FALSE(inMainMenu());
    EXPECT_EQ(textAt(8, 53, 15), Position);
    EXPECT_EQ(session().monitorMode, MonitorMode::Navigation);
}

TEST_F(MonitorLoop, F3InGpsModeEndsInAFreshGpsScreen) {
    enterMonitor();
    keys.press(keys::F10);
    settleInWait();
    sentence(Gll);
    keys.then([this] { EXPECT_EQ(textAt(8, 53, 15), Position); });
    keys.press(keys::F3);
    settleInWait();
    run();
    EXPECT_EQ(session().monitorMode, MonitorMode::Gps);
    EXPECT_EQ(textAt(8, 53, 15), std::string(15, ' '));
    EXPECT_EQ(state(EventSource::FunctionKey3), EventState::On);
}

TEST_F(MonitorLoop, TheModeOutlivesTheVisit) {
    enterMonitor();
    keys.then([this] { EXPECT_FALSE(gpsIndicator()); });
    keys.press(keys::F10);
    settleInWait();
    keys.press(keys::Esc);
    enterMonitor();
    run();
    EXPECT_EQ(session().monitorMode, MonitorMode::Gps);
    EXPECT_TRUE(gpsIndicator());
}

TEST_F(MonitorLoop, F10DuringAFieldReadSwitchesAndTheRestOfTheSentenceIsLost) {
    enterMonitor();
    send("$GPGLL,4916.45,N,123");
    keys.press(keys::F10);
    settleInWait();
    send("11.12,W*71\r\n" + Gll + "\r\n");
    run();
    EXPECT_EQ(session().monitorMode, MonitorMode::Gps);
    EXPECT_EQ(session().log.longitude, "12311.12");
    // One GLL shown since the redraw: the activity bar has moved by one.
    EXPECT_EQ(textAt(5, 37, 2), "\xAF\xFE");
    EXPECT_EQ(textAt(8, 53, 15), Position);
}

TEST_F(MonitorLoop, SentencesOfTheOtherModeAndAHeaderTakenAsAFieldShowNothing) {
    enterMonitor();
    // A twelve-field BWC takes the GLL's header as its thirteenth field.
    send("$GPBWC,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004*2C\r\n" + Gll + "\r\n");
    sentence(sample::Rmc);
    sentence(sample::Gga);
    run();
    EXPECT_EQ(textAt(11, 47, 21), std::string(21, ' '));
    EXPECT_EQ(textAt(17, 47, 6), " 051.9");
    EXPECT_EQ(textAt(8, 53, 15), std::string(15, ' '));
    // The BWC is the only sentence shown: one step of the activity bar.
    EXPECT_EQ(textAt(5, 37, 2), "\xAF\xFE");
    EXPECT_EQ(session().values.utcDate, "");
}

// A boat's multiplexer mixes AIS, depth and wind sentences of any length
// in with the navigation ones.
TEST_F(MonitorLoop, EveryBwcIsShownWhateverComesBeforeIt) {
    enterMonitor();
    for (const std::string before :
         {"!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26", "$IIXXX,1,2,3,4,5,6", "$IIDBT"}) {
        sentence(before);
        sentence(Bwc);
    }
    sentence(Bwc);
    run();
    // Four display updates, one per BWC.
    EXPECT_EQ(textAt(5, 37, 5), "\xAF\xAF\xAF\xAF\xFE");
    EXPECT_EQ(textAt(17, 47, 7), " 051.9\xF8");
}

TEST_F(MonitorLoop, TheHeaderRuleReopensAfterMoreThan300Reads) {
    struct Case {
        int junkFields;
        int opens;
        int headerReads;
    };
    // The GLL header is one more read; the line feed after it one more
    // unless the port was reopened.
    for (const Case& c : {Case{299, 1, 301}, Case{300, 2, 0}}) {
        SCOPED_TRACE(c.junkFields);
        for (int port : {1, 2}) {
            SCOPED_TRACE(port);
            OpenCounter opens(port == 1 ? com1.slavePath() : com2.slavePath());
            keys.clear();
            enterMonitor(port);
            std::string junk;
            for (int i = 0; i < c.junkFields; ++i) junk += "x,";
            send(junk + Gll + "\r\n");
            run();
            EXPECT_EQ(opens.opens(), c.opens);
            EXPECT_EQ(session().state.headerReads, c.headerReads);
            EXPECT_EQ(textAt(8, 53, 15), Position);
        }
    }
}

TEST_F(MonitorLoop, FourOfEachNavigationSentenceReopenThePort) {
    OpenCounter opens(com1.slavePath());
    enterMonitor();
    for (int round = 1; round <= 4; ++round) {
        // Eight headers a round (the VTG leaves three fields unread) keep
        // every BWC on a read where it is tested.
        for (const std::string& line : {Bwc, Bwr, Gll, Vtg, Xte}) sentence(line);
        keys.then([this, round, &opens] {
            SCOPED_TRACE(round);
            const auto& s = session().state;
            if (round < 4) {
                EXPECT_EQ(opens.opens(), 1);
                EXPECT_EQ(s.counts.shown(Kind::Bwc), round);
                EXPECT_EQ(s.counts.shown(Kind::Xte), round);
            } else {
                EXPECT_EQ(opens.opens(), 2);
                for (Kind kind : {Kind::Bwc, Kind::Bwr, Kind::Course, Kind::Xte, Kind::Gll})
                    EXPECT_EQ(s.counts.shown(kind), 0);
            }
        });
    }
    run();
    EXPECT_FALSE(keys.timedOut());
}

TEST_F(MonitorLoop, ASilentReceiverFailsIntoARedrawAndAReopen) {
    OpenCounter opens(com1.slavePath());
    enterMonitor();
    sentence(Gll);
    send("$GPVTG,054.7,T,03");
    keys.idleFor(std::chrono::milliseconds(5500));
    settleInWait();
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(opens.opens(), 2);
    EXPECT_EQ(session().monitorMode, MonitorMode::Navigation);
    EXPECT_FALSE(session().reopenRequested);
    EXPECT_EQ(textAt(8, 53, 15), std::string(15, ' '));
    EXPECT_EQ(textAt(5, 18, 16), "Esc to Main Menu");
}

TEST_F(MonitorLoop, AReceiverThatDisappearsNeitherSpinsNorTrapsTheUser) {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // Through a link, as /dev/serial/by-id names a receiver: once it is gone,
    // a pseudo-terminal another test opens under the same number is not
    // taken for it.
    const auto link = dir / "com1";
    std::filesystem::create_symlink(::ptsname(master), link);
    map.com1 = link.string();
    int paints = 0;
    std::chrono::steady_clock::time_point gone;
    keys.observe([this, &paints] {
        if (!program) return;
        // Only the painter writes row 25: one mark per full redraw.
        auto& screen = program->con.screen();
        if (screen.changedRows() & (1u << 24)) ++paints;
        screen.markPresented();
    });
    keys.press(keys::Enter).press(keys::Enter).idle(3);
    keys.then([&] {
        const std::string line = Gll + "\r\n";
        EXPECT_EQ(::write(master, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    });
    keys.idleFor(std::chrono::milliseconds(200));
    keys.then([&] {
        std::filesystem::remove(link);
        ::close(master);
        paints = 0;
        gone = std::chrono::steady_clock::now();
    });
    keys.idleFor(std::chrono::milliseconds(1000));
    keys.then([&] {
        // Each failed reopen waits a quarter of a second before the next.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - gone);
        EXPECT_GE(paints, 2);
        EXPECT_LE(paints, 2 + elapsed.count() / 200);
    });
    keys.press(keys::Esc).idle(2);
    run();
    EXPECT_TRUE(inMainMenu());
}

}  // namespace
