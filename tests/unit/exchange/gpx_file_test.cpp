// A GPX file is read whole up to a size that no library's GPX comes near, and
// refused unread beyond it, so that the memory an import takes is bounded.
#include "exchange/gpx_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/flow/failure.h"
#include "support/temp_dir.h"

namespace exchange {
namespace {

std::filesystem::path sparseFile(const testing_support::TempDir& dir, std::uintmax_t size) {
    const std::filesystem::path path = dir / "w.gpx";
    std::ofstream(path, std::ios::binary) << "<gpx>";
    std::filesystem::resize_file(path, size);
    return path;
}

TEST(GpxFile, ReadWholeUpToTheLimit) {
    const testing_support::TempDir dir;
    EXPECT_EQ(readGpxFile(sparseFile(dir, MaxGpxBytes), "w.gpx").size(), MaxGpxBytes);
}

TEST(GpxFile, RefusedBeyondIt) {
    const testing_support::TempDir dir;
    try {
        readGpxFile(sparseFile(dir, MaxGpxBytes + 1), "w.gpx");
        FAIL() << "read";
    } catch (const console::Failure& failure) {
        EXPECT_EQ(failure.operation(), "read w.gpx");
        EXPECT_EQ(failure.reason(),
                  "it is larger than 16 MiB, the most terno-gpx reads: a library's 500 waypoints "
                  "and their routes take far less (gpsbabel -x nuketypes,tracks drops the "
                  "tracks of a file)");
    }
}

}  // namespace
}  // namespace exchange
