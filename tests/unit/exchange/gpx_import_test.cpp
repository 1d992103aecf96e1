// The whole import on real files: into the library or, with --replace, a
// blank one, keeping the file's name; refused, with nothing changed, while
// an editor holds the library.
#include "exchange/gpx_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "console/console.h"
#include "console/terminal/headless.h"
#include "exchange/gpx_export.h"
#include "library/library_file.h"
#include "library/library_lock.h"
#include "support/device_map_in.h"
#include "support/temp_dir.h"

namespace exchange {
namespace {

class GpxImport : public testing::Test {
  protected:
    GpxImport() : channels_(con_, testing_support::deviceMapIn(dir_.path())) {
        library::WaypointTable table;
        table[1].name.assign("KEPT");
        table[2].name.assign("OLD TWO");
        // A library that another tool named in lower case.
        dir_.write("gpswpt.dat", "");
        library::saveLibrary(channels_, table, "gpswpt.dat");
    }

    std::vector<std::string> import(const std::string& gpx, bool replace) {
        ImportRequest request{gpx, "w.gpx", "gpswpt.dat", replace};
        return importGpx(channels_, request);
    }

    library::WaypointTable library() {
        library::WaypointTable table;
        library::loadLibrary(channels_, table, "gpswpt.dat");
        return table;
    }

    std::string bytes() const {
        std::ifstream in(dir_ / "gpswpt.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testing_support::TempDir dir_;
    console::HeadlessDisplay display_;
    console::ScriptedKeys keys_;
    console::Console con_{display_, keys_};
    devices::Channels channels_;
};

const std::string Points =
    "<gpx xmlns='http://www.topografix.com/GPX/1/1' xmlns:terno='urn:x-terno:gpx:1'>"
    "<wpt lat='1' lon='1'><name>NEW</name></wpt>"
    "<wpt lat='2' lon='2'><name>OWN TWO</name><extensions><terno:record>2</terno:record>"
    "</extensions></wpt></gpx>";

TEST_F(GpxImport, IntoTheLibraryKeepingItsName) {
    const auto report = import(Points, false);
    const library::WaypointTable table = library();
    EXPECT_EQ(table[1].name.text(), "KEPT              ");
    EXPECT_EQ(table[2].name.text(), "OWN TWO           ");
    EXPECT_EQ(table[3].name.text(), "NEW               ");
    EXPECT_EQ(report.front(), "2 points of w.gpx imported into GPSWPT.DAT:");
    EXPECT_EQ(report[1], "  003 NEW");
    EXPECT_EQ(report[2], "  002 OWN TWO (replacing OLD TWO 0000.000N 00000.000W)");
    EXPECT_EQ(report.back(), "GPSWPT.DAT saved.");
    EXPECT_EQ(testing_support::fileNames(dir_.path()),
              (std::vector<std::string>{".gpswpt.dat.lock", "gpswpt.dat"}));
}

TEST_F(GpxImport, ReplaceStartsFromABlankLibrary) {
    import(Points, true);
    const library::WaypointTable table = library();
    EXPECT_EQ(table[1].name.text(), "NEW               ");
    EXPECT_EQ(table[2].name.text(), "OWN TWO           ");
    EXPECT_EQ(table[3], library::WaypointTable()[3]);
}

TEST_F(GpxImport, ItsOwnExportLeavesTheBytesAsTheyWere) {
    const std::string before = bytes();
    import(gpxOfLibrary(library()), false);
    EXPECT_EQ(bytes(), before);
    import(gpxOfLibrary(library()), true);
    EXPECT_EQ(bytes(), before);
}

// A kept field from a file that did not come from us may hold what would
// end the field in the library file; it is kept as the file can hold it.
TEST_F(GpxImport, KeptFieldsCannotBreakTheLibraryFile) {
    import(
        "<gpx xmlns='http://www.topografix.com/GPX/1/1' xmlns:terno='urn:x-terno:gpx:1'>"
        "<wpt lat='50.137666667' lon='-1.646116667'><name>X</name><extensions>"
        "<terno:record>1</terno:record><terno:number>0,1</terno:number>"
        "<terno:latitude>50,8.260N</terno:latitude></extensions></wpt></gpx>",
        false);
    const library::WaypointTable table = library();
    EXPECT_EQ(table[1].number.text(), "0 1");
    EXPECT_EQ(table[1].latitude.text(), "50 8.260N");
    EXPECT_EQ(table[1].longitude.text(), "00138.767W");
    EXPECT_EQ(table[1].name.text(), "X                 ");
}

TEST_F(GpxImport, RefusedWhileAnEditorHoldsTheLibrary) {
    const library::LibraryLock editor(channels_, "gpswpt.dat");
    const std::string before = bytes();
    EXPECT_THROW(import(Points, false), library::LibraryInUse);
    EXPECT_EQ(bytes(), before);
}

}  // namespace
}  // namespace exchange
