// The sample library: terno's file format to the byte, and a route to sail.
#include "tools/sim/sample_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "library/waypoint_table.h"
#include "support/temp_dir.h"
#include "tools/sim/library_reader.h"
#include "tools/sim/navigation.h"
#include "tools/sim/route.h"
#include "tools/sim/sim_error.h"

namespace {

// The sim reads and writes terno's library file on its own.
static_assert(sim::LibraryPlaces == library::WaypointTable::Size);

TEST(SimSampleLibrary, IsALibraryFileWithACoastalRoute) {
    const std::string text = sim::sampleLibraryText();
    // 500 records of 45 bytes each, 22500 in all. The fixed length lets the loop find a record by
    // multiplication.
    ASSERT_EQ(text.size(), 500u * 45);
    for (std::size_t line = 0; line < sim::LibraryPlaces; ++line) {
        const std::string record = text.substr(45 * line, 45);
        // Three digits and the terminating zero; the highest number, 500, just fits.
        char number[4];
        std::snprintf(number, sizeof number, "%03zu", line + 1);
        EXPECT_EQ(record.substr(0, 4), std::string(number) + ",");
        // The latitude fills places 4 to 12 and the longitude 14 to 23, each followed by its
        // comma. The name has the 18 places from 25 to 42, before the line end.
        EXPECT_EQ(record[13], ',');
        EXPECT_EQ(record[24], ',');
        EXPECT_EQ(record.substr(43), "\r\n");
    }

    testing_support::TempDir dir;
    const auto path = dir / "GPSWPT.DAT";
    sim::writeSampleLibrary(path.string());
    const auto library = sim::readLibrary(path);
    const auto route = sim::defaultRoute(library);
    // Also guards the call to front() below, which needs a route that is not empty.
    ASSERT_GE(route.size(), 10u);
    ASSERT_LE(route.size(), 15u);
    EXPECT_EQ(route.front().name, "NEEDLES FAIRWAY");
    for (std::size_t i = 1; i < route.size(); ++i) {
        // Each leg runs from the waypoint before, so the loop starts at 1.
        const double leg = sim::greatCircleDistance(route[i - 1].position, route[i].position);
        EXPECT_GT(leg, 0.5) << route[i].name;
        EXPECT_LT(leg, 10) << route[i].name;
    }
    // The file exists by now, and writing the sample to the same path a second time is refused.
    EXPECT_THROW(sim::writeSampleLibrary(path.string()), sim::SimError);
}

}  // namespace
