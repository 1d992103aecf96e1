// A CUPS queue with a driver, against a cupsd of the test's own: it is sent
// the printout as UTF-8 text, which its filters can lay out, while a raw
// queue, or a class, still gets the paper's bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "device_test_support.h"
#include "support/driven_keys.h"
#include "support/private_cupsd.h"

namespace {

using devices::Direction;
using namespace std::chrono_literals;

class CupsTextQueueTest : public testing_support::HeadlessFixture<testing_support::DrivenKeys> {
  protected:
    void SetUp() override {
        if (!cupsd.running()) GTEST_SKIP() << cupsd.whyNot();
        cupsd.addQueue("T", "text");
        map.lpt2 = "cups:T";
        keys.idleFor(2min);
    }
    const console::Screen& screen() const override { return con.screen(); }

    // One printout on LPT2 of the lines `lines`, as the printers write them.
    void print(const std::vector<std::string>& lines) {
        devices::Channels channels(con, map);
        channels.openChannel(1, "LPT2", Direction::Output);
        for (const auto& line : lines) channels.writeLine(1, line);
        channels.closeChannel(1);
    }

    testing_support::PrivateCupsd cupsd;
    console::Console con{display, keys};
};

// The waypoint list's start: the cancel, a blank line, box drawing and a
// name with accents.
const std::vector<std::string> ListLines = {"\x18", "", "\xc9\xcd\xcd\xbb",
                                            "   001  CAF\x90 N\xa5O"};

TEST_F(CupsTextQueueTest, TakesTheGlyphsOfTheScreenInUtf8) {
    print(ListLines);
    EXPECT_EQ(cupsd.jobs(1), std::vector<std::string>{"\n\n╔══╗\n   001  CAFÉ NÑO\n"});
}

TEST_F(CupsTextQueueTest, ContinuesALongLineOnTheNext) {
    print({std::string(170, 'a')});
    EXPECT_EQ(cupsd.jobs(1),
              std::vector<std::string>{std::string(80, 'a') + "\n" + std::string(80, 'a') + "\n" +
                                       std::string(10, 'a') + "\n"});
}

TEST_F(CupsTextQueueTest, ItsJobIsPlainText) {
    print({"line"});
    EXPECT_EQ(cupsd.jobFormats("T"), std::vector<std::string>{"text/plain"});
}

TEST_F(CupsTextQueueTest, ARawQueuesJobIsStillRaw) {
    map.lpt2 = "cups:Q";
    print({"line"});
    EXPECT_EQ(cupsd.jobFormats("Q"), std::vector<std::string>{"application/vnd.cups-raw"});
}

TEST_F(CupsTextQueueTest, ARawQueueStillGetsThePapersBytes) {
    map.lpt2 = "cups:Q";
    print(ListLines);
    EXPECT_EQ(cupsd.jobs(1), std::vector<std::string>{
                                 "\x18\r\n\r\n\xc9\xcd\xcd\xbb\r\n   001  CAF\x90 N\xa5O\r\n"});
}

// A class has no driver of its own, and its members may be raw.
TEST_F(CupsTextQueueTest, AClassStillGetsThePapersBytes) {
    cupsd.run({"lpadmin", "-p", "Q", "-c", "C"});
    cupsd.run({"cupsenable", "C"});
    cupsd.run({"cupsaccept", "C"});
    map.lpt2 = "cups:C";
    print(ListLines);
    EXPECT_EQ(cupsd.jobs(1), std::vector<std::string>{
                                 "\x18\r\n\r\n\xc9\xcd\xcd\xbb\r\n   001  CAF\x90 N\xa5O\r\n"});
}

// A queue whose printer takes PDF: CUPS's own text filter lays the text out
// on a page, so the job's format is one the filter accepts.
TEST_F(CupsTextQueueTest, APdfQueuePrintsThroughTheTextFilter) {
    if (!cupsd.addQueue("P", "pdf")) GTEST_SKIP() << cupsd.whyNot();
    map.lpt2 = "cups:P";
    print(ListLines);
    const auto jobs = cupsd.jobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].starts_with("%PDF-")) << jobs[0].substr(0, 40);
    EXPECT_NE(jobs[0].find("/Count 1"), std::string::npos);
}

}  // namespace
