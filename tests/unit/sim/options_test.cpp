// terno-sim's command line: what it accepts, and the line it gives for
// what it does not.
#include "tools/sim/options.h"

#include <gtest/gtest.h>

#include "tools/sim/sim_error.h"

namespace {

using Args = std::vector<std::string>;

TEST(SimOptions, AcceptsBothCommands) {
    // The list starts at the command itself, without a program name, and the file name follows as
    // a plain argument.
    const auto replay = sim::parseOptions({"replay", "log.txt", "--speed", "2.5", "--loop"});
    EXPECT_EQ(replay.command, sim::Command::Replay);
    EXPECT_EQ(replay.file, "log.txt");
    EXPECT_DOUBLE_EQ(replay.speed, 2.5);
    EXPECT_TRUE(replay.loop);

    const auto voyage = sim::parseOptions(
        {"voyage", "--library", "x.dat", "--route", "1,2", "--link", "com1", "--received", "r"});
    EXPECT_EQ(voyage.command, sim::Command::Voyage);
    EXPECT_EQ(voyage.library, "x.dat");
    EXPECT_EQ(voyage.route, "1,2");
    EXPECT_EQ(voyage.link, "com1");
    EXPECT_EQ(voyage.received, "r");
    // The two network options can be given together, and both are kept as plain text: parsing the
    // command line does not split host from port.
    const auto network =
        sim::parseOptions({"replay", "log.txt", "--tcp", "10110", "--udp", "127.0.0.1:2000"});
    EXPECT_EQ(network.tcp, "10110");
    EXPECT_EQ(network.udp, "127.0.0.1:2000");
    // Without --library the voyage falls back to this file name.
    EXPECT_EQ(sim::parseOptions({"voyage"}).library, "gpswpt.dat");
    // --help wins over the command in front of it.
    EXPECT_EQ(sim::parseOptions({"voyage", "--help"}).command, sim::Command::Help);
    const auto library = sim::parseOptions({"library", "GPSWPT.DAT"});
    EXPECT_EQ(library.command, sim::Command::Library);
    EXPECT_EQ(library.file, "GPSWPT.DAT");
}

TEST(SimOptions, RefusesWhatItCannotTake) {
    // Only a fragment of the message is compared, so the wording around it can change without
    // breaking the test.
    struct Case {
        Args arguments;
        const char* says;
    };
    // Options belong to a command: --loop is unknown to voyage and --route to replay, though each
    // is valid with the other. A missing file name is reported under the command's name, as in
    // "replay needs a value". A speed must be a number, and zero is refused too.
    const Case cases[] = {
        {{}, "no command"},
        {{"replay"}, "replay needs a value"},
        {{"voyage", "--route"}, "--route needs a value"},
        {{"voyage", "--fast"}, "unknown option --fast"},
        {{"voyage", "--loop"}, "unknown option --loop"},
        {{"replay", "x", "--route", "1"}, "unknown option --route"},
        {{"replay", "x", "--speed", "0"}, "bad --speed"},
        {{"replay", "x", "--speed", "fast"}, "bad --speed"},
        {{"voyage", "extra"}, "unexpected argument"},
        {{"sail"}, "unexpected argument"},
        {{"library"}, "library needs a value"},
        {{"library", "a", "--speed", "2"}, "library takes only a file name"},
    };
    for (const Case& c : cases) {
        try {
            sim::parseOptions(c.arguments);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted " << testing::PrintToString(c.arguments);
        } catch (const sim::SimError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
