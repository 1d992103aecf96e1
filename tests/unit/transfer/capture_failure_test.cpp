// A capture into TERNO.DAT that cannot complete: the TERNO.DAT of before
// stays as it was, nothing is left beside it, and Esc brings the list back
// at the page Alt+F was pressed on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/small_disk.h"
#include "transfer_test_support.h"

namespace {

using library_tests::contents;
using testing_support::fileNames;
namespace keys = console::keys;

struct CaptureFailure : testing_support::ProgramFixture {
    // Into the transfer screen, every waypoint marked, two pages down, Alt+F.
    void captureTwoPagesDown() {
        keys.press(keys::Up).press(keys::Enter);
        keys.press(keys::CtrlS).press(keys::PgDn).press(keys::PgDn).then([&] {
            EXPECT_EQ(textAt(10, 18, 3), "012");
        });
        keys.press(keys::AltF).idle(transfer_tests::WholeJob).then([&] {
            EXPECT_EQ(textAt(11, 21, 42), "The Up Load to TERNO.DAT did not complete.");
        });
        keys.press(keys::Esc).idle(2);
    }
};

TEST_F(CaptureFailure, AFullDiskLeavesThePreviousTernoDatAsItWas) {
    const auto where = dir / "disk";
    // Room for the library and a short TERNO.DAT, not for a capture of all 500.
    testing_support::SmallDisk disk(where, "32k");
    if (const std::string why = disk.whyNotSmall(); !why.empty()) GTEST_SKIP() << why;
    map.directory = where;
    const std::string previous = "$GPWPL,0000.000,N,00000.000,W,007\r\n";
    std::ofstream(where / "GPSWPT.DAT", std::ios::binary) << library_tests::createdLibrary();
    std::ofstream(where / "TERNO.DAT", std::ios::binary) << previous;
    captureTwoPagesDown();
    EXPECT_FALSE(run());
    EXPECT_TRUE(contents(where / "TERNO.DAT") == previous) << "TERNO.DAT was changed";
    EXPECT_EQ(fileNames(where), (std::vector<std::string>{"GPSWPT.DAT", "GPTST.DAT", "TERNO.DAT"}));
}

TEST_F(CaptureFailure, EscBringsBackThePageAltFWasPressedOn) {
    dir.write("GPSWPT.DAT", library_tests::createdLibrary());
    // A directory where TERNO.DAT should be: the capture cannot open it.
    std::filesystem::create_directory(dir / "TERNO.DAT");
    captureTwoPagesDown();
    EXPECT_FALSE(run());
    EXPECT_EQ(textAt(10, 18, 3), "012");
    EXPECT_EQ(textAt(13, 18, 3), "015");
    EXPECT_EQ(program->transfer.transferState, transfer::TransferState::Idle);
}

}  // namespace
