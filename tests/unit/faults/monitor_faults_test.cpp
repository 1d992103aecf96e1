// The monitor when its receiver goes away, whatever it was doing: it
// neither spins nor traps the user, its values leave the screen, row 24
// says the port has gone, and it takes up a receiver that comes back under
// the same name.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "support/driven_keys.h"
#include "support/monitor_fixture.h"
#include "support/open_counter.h"
#include "support/program_fixture.h"
#include "support/sample_sentences.h"
#include "support/sleeping_keys.h"

namespace {

namespace sample = testing_support::sample;

using console::EventSource;
using console::EventState;
using std::chrono::milliseconds;
using testing_support::OpenCounter;
using testing_support::Receiver;
namespace keys = console::keys;

const std::string Gll = sample::Gll;
const std::string Position =
    "  49\xF8"
    "16.45'N   ";

// Processor time of the calling thread: the program runs on the test's.
milliseconds threadTime() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    const auto total = [](const timeval& t) {
        return milliseconds(t.tv_sec * 1000 + t.tv_usec / 1000);
    };
    return total(usage.ru_utime) + total(usage.ru_stime);
}

// Counts the full redraws that reach the display: only the painter writes
// row 25, and every failed reopen of the monitor begins with one and waits
// before the next.
class RedrawCountingDisplay : public console::Display {
  public:
    void present(console::Screen& screen) override {
        if (screen.changedRows() & (1u << 24)) ++redraws;
        screen.markPresented();
    }
    int redraws = 0;
};

struct MonitorFaults : testing_support::ProgramFixtureWith<testing_support::DrivenKeys> {
    MonitorFaults() {
        map.com1 = link.string();
        shownOn = &counting;
        keySource = &sleeping;
        pointCom1At(first->slavePath());
    }
    // The program lets go of the port before the receiver goes.
    ~MonitorFaults() override { program.reset(); }

    // COM1's path is a link, as /dev/serial/by-id names are: a device that
    // comes back gets the same name.
    void pointCom1At(const std::string& device) const {
        std::filesystem::create_symlink(device, link);
    }

    bool monitorShown() const {
        return textAt(5, 18, 16) == "Esc to Main Menu" && textAt(12, 4, 3) == "F10";
    }
    bool inMainMenu() const { return textAt(9, 35, 13) == " Monitor GPS "; }
    bool waitingForData() const {
        return program && program->con.events().state(EventSource::SerialData1) == EventState::On;
    }

    // Into the monitor on COM1, half a GLL sentence, and the receiver gone
    // while the reader waits for the rest of the longitude.
    void closeInTheMiddleOfASentence() {
        keys.press(keys::Enter).press(keys::Enter).until([this] { return waitingForData(); });
        keys.then([this] { first->send("$GPGLL,4916.45,N,123"); });
        keys.until([this] {
            return first->unread() == 0 && program->monitor.values.gllLatHemisphere == "N";
        });
        keys.then([this] {
            // Unplugged: the name goes first, as udev takes away its link,
            // so that no later device under the old number answers to it.
            std::filesystem::remove(link);
            first.reset();
            counting.redraws = 0;
            gone = std::chrono::steady_clock::now();
            timeAtGone = threadTime();
        });
    }

    // A second of the receiver's absence: a reopen at most every quarter of
    // a second, and the processor mostly idle in between.
    void expectNoSpinFor(milliseconds time) {
        keys.idleFor(time);
        keys.then([this] {
            const auto elapsed =
                std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - gone);
            EXPECT_GE(counting.redraws, 2);
            EXPECT_LE(counting.redraws, 2 + elapsed.count() / 250);
            EXPECT_LT((threadTime() - timeAtGone).count(), elapsed.count() / 4);
            EXPECT_TRUE(monitorShown());
        });
    }

    // A receiver plugged in under the port's name: the program opens it
    // once and shows its first sentence.
    void plugInASecondReceiver() {
        keys.then([this] {
            second.emplace();
            // Made after the receiver, whose own opens of its side are not
            // the program's.
            opens.emplace(second->slavePath());
            pointCom1At(second->slavePath());
        });
        keys.until([this] { return opens->opens() == 1 && waitingForData(); });
        keys.then([this] { second->send(Gll + "\r\n"); });
        keys.until([this] { return textAt(8, 53, 15) == Position; });
        keys.then([this] { EXPECT_EQ(opens->opens(), 1); });
    }

    const std::filesystem::path link = dir / "com1";
    std::optional<Receiver> first{std::in_place};
    std::optional<Receiver> second;
    std::optional<OpenCounter> opens;
    RedrawCountingDisplay counting;
    testing_support::SleepingKeys sleeping{keys};
    std::chrono::steady_clock::time_point gone;
    milliseconds timeAtGone{};
};

TEST_F(MonitorFaults, EscLeavesWhileTheReceiverIsGone) {
    closeInTheMiddleOfASentence();
    expectNoSpinFor(milliseconds(1000));
    keys.press(keys::Esc).until([this] { return inMainMenu(); });
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_TRUE(inMainMenu());
    EXPECT_FALSE(program->channels.isOpen(1));
    EXPECT_FALSE(program->con.failures().armed());
}

TEST_F(MonitorFaults, AReceiverThatComesBackIsOpenedOnceAndItsNextSentenceShown) {
    closeInTheMiddleOfASentence();
    expectNoSpinFor(milliseconds(1000));
    plugInASecondReceiver();
    // Shown once: the activity bar has moved by one update since the redraw.
    keys.then([this] { EXPECT_EQ(textAt(5, 37, 2), "\xAF\xFE"); });
    keys.press(keys::Esc).until([this] { return inMainMenu(); });
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_TRUE(inMainMenu());
}

// Where in the receiver's stream the unplugging comes, after a whole GLL
// has been shown.
struct Moment {
    const char* name;
    const char* tail;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

struct Unplugged : MonitorFaults, ::testing::WithParamInterface<Moment> {
    // The port's name and the reason its last open failed: the device, then
    // its name, have gone.
    bool goneNoticeShown() const {
        const std::string row = textAt(24, 1, 80);
        return row.find("COM1 (" + link.string() + "): ") != std::string::npos &&
               row.find("; trying again") != std::string::npos;
    }
};

TEST_P(Unplugged, ClearsTheValuesSaysSoAndReadsTheDeviceThatComesBack) {
    keys.press(keys::Enter).press(keys::Enter).until([this] { return waitingForData(); });
    keys.then([this] { first->send(Gll + "\r\n" + GetParam().tail); });
    keys.until([this] { return textAt(8, 53, 15) == Position && first->unread() == 0; });
    keys.then([this] {
        std::filesystem::remove(link);
        first.reset();
    });
    keys.until([this] { return goneNoticeShown(); });
    keys.then([this] { EXPECT_EQ(textAt(8, 53, 15), std::string(15, ' ')); });
    keys.idleFor(milliseconds(600));
    keys.then([this] { EXPECT_TRUE(goneNoticeShown()) << textAt(24, 1, 80); });
    plugInASecondReceiver();
    keys.then([this] { EXPECT_EQ(textAt(24, 1, 80), std::string(80, ' ')); });
    keys.press(keys::Esc).until([this] { return inMainMenu(); });
    run();
    EXPECT_FALSE(keys.timedOut()) << textAt(24, 1, 80);
}

INSTANTIATE_TEST_SUITE_P(At, Unplugged,
                         ::testing::Values(Moment{"TheWait", ""}, Moment{"AField", "$GPGLL,49"},
                                           Moment{"ALineEnd", "$GPGLL,4916.45,N,12311.12,W*71\r"}));

// A device replaced under the port's name while the old one still answers
// (a receiver plugged into another socket that takes the old name): the
// name leads, and the monitor follows it.
TEST_F(MonitorFaults, ADeviceReplacedUnderItsNameIsFollowed) {
    Receiver second;
    OpenCounter opens(second.slavePath());
    keys.press(keys::Enter).press(keys::Enter).until([this] { return waitingForData(); });
    keys.then([&] {
        std::filesystem::remove(link);
        pointCom1At(second.slavePath());
    });
    keys.until([&] { return opens.opens() == 1 && waitingForData(); });
    keys.then([&] { second.send(Gll + "\r\n"); });
    keys.until([this] { return textAt(8, 53, 15) == Position; });
    keys.press(keys::Esc).until([this] { return inMainMenu(); });
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_EQ(opens.opens(), 1);
}

// A recording on a full disk stops and says so; the monitor reads on
// without reopening its port.
TEST_F(MonitorFaults, ARecordingThatFailsIsNamedAndTheMonitorGoesOn) {
    map.record = "/dev/full";
    OpenCounter opens(first->slavePath());
    keys.press(keys::Enter).press(keys::Enter).until([this] { return waitingForData(); });
    for (int i = 0; i < 3; ++i)
        keys.then([this] { first->send(Gll + "\r\n"); }).idleFor(milliseconds(100));
    keys.until([this] { return textAt(8, 53, 15) == Position; });
    keys.then([&] {
        EXPECT_NE(textAt(24, 1, 80).find("Recording to /dev/full stopped: No space left on device"),
                  std::string::npos)
            << textAt(24, 1, 80);
        EXPECT_EQ(opens.opens(), 1);
    });
    keys.press(keys::Esc).until([this] { return inMainMenu(); });
    run();
    EXPECT_FALSE(keys.timedOut());
    ASSERT_TRUE(program->channels.recordingFailure());
}

}  // namespace
