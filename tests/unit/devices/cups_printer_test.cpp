// A printer that leads to a CUPS queue, against a cupsd of the test's own:
// the same bytes as a file printer, one job per printout or per hold, CUPS's
// own reasons at open, a server that never answers or dies given up on with
// a reason of its own while keys stay live, and nothing lost when a job
// cannot be sent.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "device_test_support.h"
#include "devices/printers/printout_hold.h"
#include "support/driven_keys.h"
#include "support/private_cupsd.h"
#include "support/raised_failure.h"

namespace {

using device_tests::failureOf;
using devices::Direction;
using testing_support::contents;
using namespace std::chrono_literals;

class CupsPrinterTest : public testing_support::HeadlessFixture<testing_support::DrivenKeys> {
  protected:
    void SetUp() override {
        if (!cupsd.running()) GTEST_SKIP() << cupsd.whyNot();
        map.lpt2 = "cups:Q";
        // Every wait for CUPS reads the keyboard, which says nothing unless
        // a test says otherwise.
        keys.idleFor(2min);
    }
    const console::Screen& screen() const override { return con.screen(); }

    // From now on the keyboard presses Esc at its next read.
    void pressEsc() {
        keys.clear();
        keys.press(console::keys::Esc).idleFor(2min);
    }

    // One printout of `text` on channel #1.
    void print(devices::Channels& channels, const char* port, const std::string& text) {
        // Closing the channel is what ends a printout and hands it over as a job, unless a hold is
        // in force.
        channels.openChannel(1, port, Direction::Output);
        channels.writeText(1, text);
        channels.closeChannel(1);
    }

    // A data log's hold with one block, left by a failure as the monitor's
    // way out leaves it; `beforeTheFailure` runs just before it.
    void leaveAHold(devices::Channels& channels, const std::function<void()>& beforeTheFailure) {
        try {
            devices::PrintoutHold hold(channels, "LPT2", "TERNO data log");
            print(channels, "LPT2", "block 1\r\n");
            beforeTheFailure();
            throw console::Failure("read COM1", "gone");
        } catch (const console::Failure&) {
        }
    }

    testing_support::PrivateCupsd cupsd;
    console::Console con{display, keys};
};

struct BytesCase {
    const char* what;
    std::function<void(devices::Channels&)> print;
};

void PrintTo(const BytesCase& c, std::ostream* out) {
    *out << c.what;
}

const BytesCase BytesCases[] = {
    {"a long line continues on the next", [](auto& c) { c.writeLine(1, std::string(170, 'a')); }},
    {"the column counts across writes",
     [](auto& c) {
         // The three writes bring the line to 50 + 25 + 10 = 85 columns, though the last one has
         // just 10. A printer that counted each write by itself would miss that the line is long.
         c.writeText(1, std::string(50, 'a'));
         c.writeSpaces(1, 25);
         c.writeLine(1, "bbbbbbbbbb");
         c.writeLine(1, "");
     }},
    {"every byte passes unchanged",
     [](auto& c) { c.writeLine(1, std::string("\x18\0\x1a\xfe\t", 5)); }},
};

class CupsPrinterBytes : public CupsPrinterTest, public ::testing::WithParamInterface<BytesCase> {};

// The same writes go to LPT1, a file here, and to LPT2, the queue. The file serves as the expected
// text, so the cases need no literal of their own and the two kinds of printer cannot drift apart
// unnoticed.
TEST_P(CupsPrinterBytes, AreThoseOfAFilePrinter) {
    devices::Channels channels(con, map);
    for (const char* port : {"LPT1", "LPT2"}) {
        channels.openChannel(1, port, Direction::Output);
        GetParam().print(channels);
        channels.closeChannel(1);
    }
    const auto jobs = cupsd.jobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], contents(dir / "lpt1.txt"));
}

INSTANTIATE_TEST_SUITE_P(Writes, CupsPrinterBytes, ::testing::ValuesIn(BytesCases));

// A job is made from written bytes, so opening and closing alone must not produce an empty one.
TEST_F(CupsPrinterTest, AnEmptyPrintoutSendsNothing) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT2", Direction::Output);
    channels.closeChannel(1);
    EXPECT_EQ(cupsd.jobCount(), 0);
}

TEST_F(CupsPrinterTest, TheDefaultDestinationTakesCupsAlone) {
    // The server's default is set to Q first, since "cups:" with no queue name leaves the choice
    // to CUPS. The same value without a default is one of the refusals below.
    cupsd.run({"lpadmin", "-d", "Q"});
    map.lpt2 = "cups:";
    devices::Channels channels(con, map);
    print(channels, "LPT2", "to the default\r\n");
    EXPECT_EQ(cupsd.jobs(1), std::vector<std::string>{"to the default\r\n"});
}

// "CUPS:Q" once printed into a file of that name in the current directory.
TEST_F(CupsPrinterTest, TheSchemeIsTakenInAnyCase) {
    map.lpt2 = "CUPS:Q";
    devices::Channels channels(con, map);
    print(channels, "LPT2", "upper case\r\n");
    EXPECT_EQ(cupsd.jobs(1), std::vector<std::string>{"upper case\r\n"});
    EXPECT_FALSE(std::filesystem::exists(dir / "CUPS:Q"));
}

struct RefusalCase {
    const char* what;
    std::function<void(testing_support::PrivateCupsd&)> before;
    const char* value;
    // How CUPS's reason begins.
    const char* reason;
    // What to do, where the program knows it better than CUPS.
    const char* advice = "";
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.what;
}

const RefusalCase RefusalCases[] = {
    {"a missing queue", [](auto&) {}, "cups:NOPE", "The printer or class does not exist"},
    {"a stopped queue",
     [](auto& d) {
         d.run({"cupsdisable", "-r", "out of paper", "Q"});
     },
     "cups:Q", "queue Q is stopped: out of paper"},
    {"no default destination", [](auto&) {}, "cups:", "CUPS has no default printer",
     "Use cups:QUEUE, or set one with lpoptions -d QUEUE"},
    {"a local server that is not running", [](auto& d) { d.stop(); }, "cups:Q",
     "CUPS is not running"},
};

class CupsPrinterRefusal : public CupsPrinterTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CupsPrinterRefusal, FailsTheOpenWithCupsReason) {
    GetParam().before(cupsd);
    map.lpt2 = GetParam().value;
    devices::Channels channels(con, map);
    const auto failure =
        testing_support::raisedBy([&] { channels.openChannel(1, "LPT2", Direction::Output); });
    EXPECT_EQ(failure.operation, "open LPT2");
    EXPECT_TRUE(failure.reason.starts_with(GetParam().reason)) << failure.reason;
    EXPECT_EQ(failure.subject, GetParam().value);
    EXPECT_EQ(failure.advice, GetParam().advice);
    EXPECT_FALSE(channels.isOpen(1));
}

INSTANTIATE_TEST_SUITE_P(Refusals, CupsPrinterRefusal, ::testing::ValuesIn(RefusalCases));

TEST_F(CupsPrinterTest, AHoldMakesItsPrintoutsOneJob) {
    devices::Channels channels(con, map);
    {
        devices::PrintoutHold hold(channels, "LPT2", "TERNO data log");
        print(channels, "LPT2", "block 1\r\n");
        print(channels, "LPT2", "block 2\r\n");
        // Both printouts are closed by now, yet no job exists: the hold gathers them until send.
        // Leaving the block afterwards must not send them again, which the exact list of two jobs
        // confirms.
        EXPECT_EQ(cupsd.jobCount(), 0);
        hold.send();
    }
    print(channels, "LPT2", "after\r\n");
    EXPECT_EQ(cupsd.jobs(2), (std::vector<std::string>{"block 1\r\nblock 2\r\n", "after\r\n"}));
}

TEST_F(CupsPrinterTest, AHoldLeftByAFailureStillSends) {
    devices::Channels channels(con, map);
    leaveAHold(channels, [] {});
    EXPECT_EQ(cupsd.jobs(1), std::vector<std::string>{"block 1\r\n"});
}

TEST_F(CupsPrinterTest, AnUnsentPrintoutGoesBeforeTheNextOne) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT2", Direction::Output);
    channels.writeText(1, "first\r\n");
    cupsd.run({"lpadmin", "-x", "Q"});
    EXPECT_EQ(failureOf([&] { channels.closeChannel(1); }),
              "print: The printer or class does not exist");
    cupsd.addQueue("Q");
    print(channels, "LPT2", "second\r\n");
    EXPECT_EQ(cupsd.jobs(2), (std::vector<std::string>{"first\r\n", "second\r\n"}));
}

TEST_F(CupsPrinterTest, WhatIsUnsentAtTheEndIsAppendedToTheFileOfThePort) {
    dir.write("lpt2.prn", "earlier\r\n");
    devices::Channels channels(con, map);
    for (int channel : {1, 2}) {
        channels.openChannel(channel, "LPT2", Direction::Output);
        channels.writeText(channel, channel == 1 ? "first\r\n" : "second\r\n");
    }
    cupsd.stop();
    for (int channel : {1, 2}) EXPECT_NE(failureOf([&] { channels.closeChannel(channel); }), "");
    const auto told = channels.keepUnsentPrintouts();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "2 printouts for LPT2 (cups:Q) could not be sent: CUPS is not running; they are "
              "in lpt2.prn");
    EXPECT_EQ(contents(dir / "lpt2.prn"), "earlier\r\nfirst\r\nsecond\r\n");
    EXPECT_TRUE(channels.keepUnsentPrintouts().empty());
}

// A FIFO under the port file's name would hold the program's end until a
// reader came: the printout goes into a file beside it, which the line names.
TEST_F(CupsPrinterTest, WhatIsUnsentGoesBesideAPortFileThatIsAFifo) {
    ASSERT_EQ(::mkfifo((dir.path() / "LPT2.PRN").c_str(), 0644), 0);
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT2", Direction::Output);
    channels.writeText(1, "first\r\n");
    cupsd.stop();
    EXPECT_NE(failureOf([&] { channels.closeChannel(1); }), "");
    const auto told = channels.keepUnsentPrintouts();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].ends_with("; LPT2.PRN is not a regular file, so it is in LPT2-1.PRN"))
        << told[0];
    EXPECT_EQ(contents(dir / "LPT2-1.PRN"), "first\r\n");
}

// The server held still: the open's queue check is given up on at the
// limit, with its own reason, and the keyboard is read all the while.
TEST_F(CupsPrinterTest, AServerThatNeverAnswersFailsTheOpenAtTheLimit) {
    devices::Channels channels(con, map);
    int readsWhilePaused = 0;
    keys.observe([&] { readsWhilePaused += cupsd.paused(); });
    cupsd.pause();
    EXPECT_EQ(failureOf([&] { channels.openChannel(1, "LPT2", Direction::Output); }),
              "open LPT2: CUPS server did not answer within 10 s");
    EXPECT_GT(readsWhilePaused, 0);
    // What a resumed server prints is the next test's.
    cupsd.resume();
}

// The monitor sets its hook after the channels are made, as the data log
// finds them: CUPS's waits run that hook, and Esc is the hook's to read.
TEST_F(CupsPrinterTest, AWaitHookSetAfterTheChannelsWereMadeRunsWhileCupsIsAwaited) {
    devices::Channels channels(con, map);
    struct Abandoned {};
    int turns = 0;
    channels.setReadWaitHook([&turns] {
        if (++turns == 3) throw Abandoned{};
    });
    pressEsc();
    cupsd.pause();
    EXPECT_THROW(channels.openChannel(1, "LPT2", Direction::Output), Abandoned);
    EXPECT_EQ(turns, 3);
    cupsd.resume();
}

TEST_F(CupsPrinterTest, EscGivesUpASendAndThePrintoutGoesBeforeTheNextOne) {
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT2", Direction::Output);
    channels.writeText(1, "first\r\n");
    cupsd.pause();
    pressEsc();
    EXPECT_EQ(failureOf([&] { channels.closeChannel(1); }), "print: given up at Esc");
    cupsd.resume();
    print(channels, "LPT2", "second\r\n");
    EXPECT_EQ(cupsd.jobs(2), (std::vector<std::string>{"first\r\n", "second\r\n"}));
}

// A way out has no screen to wait on: the send is tried without the keys,
// and the limit still ends it.
TEST_F(CupsPrinterTest, AHoldLeftWhileTheServerNeverAnswersKeepsItsPrintout) {
    devices::Channels channels(con, map);
    leaveAHold(channels, [this] { cupsd.pause(); });
    cupsd.resume();
    EXPECT_EQ(channels.keepUnsentPrintouts(),
              std::vector<std::string>{"1 printout for LPT2 (cups:Q) could not be sent: CUPS "
                                       "server did not answer within 10 s; it is in LPT2.PRN"});
    EXPECT_EQ(contents(dir / "LPT2.PRN"), "block 1\r\n");
}

// Large enough that the server is still taking the document when its
// access log has the job.
TEST_F(CupsPrinterTest, AServerKilledDuringTheJobIsSaidSoAndThePrintoutKept) {
    std::string paper;
    while (paper.size() < (32u << 20)) paper += std::string(78, 'x') + "\r\n";
    devices::Channels channels(con, map);
    channels.openChannel(1, "LPT2", Direction::Output);
    channels.writeText(1, paper);
    bool killed = false;
    std::thread killer([&] { killed = cupsd.killOnceLogged("Create-Job"); });
    const std::string failure = failureOf([&] { channels.closeChannel(1); });
    killer.join();
    ASSERT_TRUE(killed);
    // Killed as it answers Create-Job, the server may be gone before the
    // program has the job's number: "during the job" only once it has.
    EXPECT_TRUE(failure.starts_with("print: CUPS server went away")) << failure;
    const auto told = channels.keepUnsentPrintouts();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].starts_with(
        "1 printout for LPT2 (cups:Q) could not be sent: CUPS server went away"))
        << told[0];
    EXPECT_TRUE(told[0].ends_with("; it is in LPT2.PRN")) << told[0];
    EXPECT_TRUE(contents(dir / "LPT2.PRN") == paper);
}

}  // namespace
