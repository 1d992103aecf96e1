// The whole import on real files: into the library or, with --replace, a
// blank one, keeping the file's name; refused, with nothing changed, while
// an editor holds the library.
#include "exchange/gpx_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>

#include "console/console.h"
#include "console/terminal/headless.h"
#include "exchange/gpx_export.h"
#include "library/library_file.h"
#include "library/library_lock.h"
#include "support/case_names.h"
#include "support/device_map_in.h"
#include "support/raised_failure.h"
#include "support/temp_dir.h"

namespace exchange {
namespace {

// Runs importGpx on GPX text against a real library file in a temporary directory and judges the
// outcome by the file and by the report lines. The fixture saves a library with records 1 and 2
// named, so the first free record is 3; import changes the file, and library() and bytes() read it
// back from disk as a table or as raw bytes. Comparing bytes from before and after shows that
// nothing else in the file moved. The parameterized classes reuse this for documents that must be
// refused and for positions beyond the editor's limits. Members are declared in the order they
// depend on each other, as channels_ needs both dir_ and con_.
class GpxImport : public testing::Test {
  protected:
    GpxImport() : channels_(con_, testing_support::deviceMapIn(dir_.path())) {
        library::WaypointTable table;
        table[1].name.assign("KEPT");
        table[2].name.assign("OLD TWO");
        // A library that another tool named in lower case.
        dir_.write("gpswpt.dat", "");
        // Saves over the empty file just made, so the library keeps its lower-case name on disk;
        // the reports still call it GPSWPT.DAT.
        library::saveLibrary(channels_, table, "gpswpt.dat");
    }

    // The document is passed as text and no GPX file is read: "w.gpx" is only the name that the
    // report and the failures use.
    std::vector<std::string> import(const std::string& gpx, bool replace) {
        ImportRequest request{gpx, "w.gpx", "gpswpt.dat", replace};
        return importGpx(channels_, request);
    }

    // Loads from disk each time, so a test sees what was saved and not what the import held in
    // memory.
    library::WaypointTable library() {
        library::WaypointTable table;
        library::loadLibrary(channels_, table, "gpswpt.dat");
        return table;
    }

    std::string bytes() const {
        std::ifstream in(dir_ / "gpswpt.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The library's bytes with one record's line ("003,8959.999N,17959.999E,P").
    std::string bytesWith(const std::string& record) const {
        std::string line = record;
        line.resize(44 - 2, ' ');
        std::string library = bytes();
        // stoi stops at the comma, so "003,..." gives 3. A record takes 45 bytes with its CR LF,
        // which puts record 3 at offset 90.
        library.replace(static_cast<std::size_t>(std::stoi(record) - 1) * 45, 42, line);
        return library;
    }

    testing_support::TempDir dir_;
    console::HeadlessDisplay display_;
    console::ScriptedKeys keys_;
    console::Console con_{display_, keys_};
    devices::Channels channels_;
};

// NEW names no record and takes the first free one. OWN TWO asks for record 2 and gets it, even
// where another waypoint is in the way.
const std::string Points =
    "<gpx xmlns='http://www.topografix.com/GPX/1/1' xmlns:terno='urn:x-terno:gpx:1'>"
    "<wpt lat='1' lon='1'><name>NEW</name></wpt>"
    "<wpt lat='2' lon='2'><name>OWN TWO</name><extensions><terno:record>2</terno:record>"
    "</extensions></wpt></gpx>";

TEST_F(GpxImport, IntoTheLibraryKeepingItsName) {
    const auto report = import(Points, false);
    const library::WaypointTable table = library();
    // Names come back padded with blanks to the 18 characters of their field.
    EXPECT_EQ(table[1].name.text(), "KEPT              ");
    EXPECT_EQ(table[2].name.text(), "OWN TWO           ");
    EXPECT_EQ(table[3].name.text(), "NEW               ");
    EXPECT_EQ(report.front(), "2 points of w.gpx imported into GPSWPT.DAT:");
    EXPECT_EQ(report[1], "  003 NEW");
    // A replaced waypoint is reported with its name and position, as the library no longer holds
    // them. The lines follow the order of the GPX file, so 003 comes before 002.
    EXPECT_EQ(report[2], "  002 OWN TWO (replacing OLD TWO 0000.000N 00000.000W)");
    EXPECT_EQ(report.back(), "GPSWPT.DAT saved.");
    // The import leaves its lock file behind, but no temporary file and no second library in upper
    // case.
    EXPECT_EQ(testing_support::fileNames(dir_.path()),
              (std::vector<std::string>{".gpswpt.dat.lock", "gpswpt.dat"}));
}

TEST_F(GpxImport, ReplaceStartsFromABlankLibrary) {
    import(Points, true);
    const library::WaypointTable table = library();
    // In a blank library NEW gets record 1, as KEPT is gone, while OWN TWO still goes to the
    // record it asks for.
    EXPECT_EQ(table[1].name.text(), "NEW               ");
    EXPECT_EQ(table[2].name.text(), "OWN TWO           ");
    EXPECT_EQ(table[3], library::WaypointTable()[3]);
}

TEST_F(GpxImport, ItsOwnExportLeavesTheBytesAsTheyWere) {
    // The first import meets records that already hold the same waypoints. The second starts from
    // a blank library and has only the export to build on, so whatever the export had lost would
    // show as changed bytes.
    const std::string before = bytes();
    import(gpxOfLibrary(library()), false);
    EXPECT_EQ(bytes(), before);
    import(gpxOfLibrary(library()), true);
    EXPECT_EQ(bytes(), before);
}

const std::string Head = "<?xml version='1.0'?>\n<gpx xmlns='http://www.topografix.com/GPX/1/1'>\n";

// 2.0000001 degrees rounds to 0200.000N. The second import can only recognise ANOTHER if it
// compares the rounded position with the record, not the number as written.
const std::string TwoNew =
    "<gpx xmlns='http://www.topografix.com/GPX/1/1'>\n"
    "<wpt lat='1' lon='1'><name>NEW</name></wpt>\n"
    "<wpt lat='2.0000001' lon='2'><name>ANOTHER</name></wpt>\n</gpx>\n";

TEST_F(GpxImport, TheSameFileTwiceLeavesTheLibraryAsAfterOnce) {
    import(TwoNew, false);
    const std::string once = bytes();
    const auto report = import(TwoNew, false);
    EXPECT_EQ(bytes(), once);
    // Records 1 and 2 were taken, so the first import put the points in 003 and 004. Points found
    // again are listed as skipped and counted apart from the imported ones, and the library is
    // still saved.
    EXPECT_EQ(report, (std::vector<std::string>{
                          "0 points of w.gpx imported into GPSWPT.DAT, 2 already in it:",
                          "Skipped:",
                          "  waypoint \"NEW\" on line 2: already in record 003",
                          "  waypoint \"ANOTHER\" on line 3: already in record 004",
                          "GPSWPT.DAT saved.",
                      }));
}

// Counted as the file is read, a point the library holds needs no free
// record: a file that filled the library goes in again.
TEST_F(GpxImport, AFileThatFilledTheLibraryGoesInAgain) {
    std::string gpx = Head;
    // 498 points and the fixture's two records make 500, a full library. Latitude n % 80 and
    // longitude n / 80 give each point a position of its own: 79 is at 79 0, 80 at 0 1.
    for (int n = 1; n <= 498; ++n)
        gpx += "<wpt lat='" + std::to_string(n % 80) + "' lon='" + std::to_string(n / 80) +
               "'><name>F" + std::to_string(n) + "</name></wpt>\n";
    gpx += "</gpx>\n";
    import(gpx, false);
    const std::string full = bytes();
    const auto report = import(gpx, false);
    EXPECT_EQ(bytes(), full);
    EXPECT_EQ(report.front(), "0 points of w.gpx imported into GPSWPT.DAT, 498 already in it:");
}

// Rounded to the record's thousandths, an unnamed point at 0 0 would make
// a record no export could tell from an empty one.
TEST_F(GpxImport, AnUnnamedPointAtZeroIsSkippedAndSaidWhy) {
    const std::string before = bytes();
    // 0.000000001 degrees is 0.00006 thousandths of a minute and rounds to zero on both axes. Only
    // this point is skipped; the import itself succeeds.
    const auto report =
        import(Head + "<wpt lat='0.000000001' lon='-0.000000001'/>\n</gpx>\n", false);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(report, (std::vector<std::string>{
                          "0 points of w.gpx imported into GPSWPT.DAT:",
                          "Skipped:",
                          "  waypoint on line 3: a record with no name at 0000.000N 00000.000W "
                          "reads as empty",
                          "GPSWPT.DAT saved.",
                      }));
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
    // Commas separate the fields of a library line, so one inside a field would shift all that
    // follow it. Each is stored as a blank: "0,1" becomes "0 1". The longitude has no kept field
    // and is worked out from lon.
    EXPECT_EQ(table[1].number.text(), "0 1");
    EXPECT_EQ(table[1].latitude.text(), "50 8.260N");
    EXPECT_EQ(table[1].longitude.text(), "00138.767W");
    EXPECT_EQ(table[1].name.text(), "X                 ");
}

TEST_F(GpxImport, RefusedWhileAnEditorHoldsTheLibrary) {
    // Held until the end of the test, in the same process and on the same channels as the import,
    // so the lock must keep out a second holder there as well.
    const library::LibraryLock editor(channels_, "gpswpt.dat");
    const std::string before = bytes();
    EXPECT_THROW(import(Points, false), library::LibraryInUse);
    EXPECT_EQ(bytes(), before);
}

// Both are std::string because some documents contain a NUL byte, at which a C string would end.
struct RefusedCase {
    std::string gpx;
    std::string reason;
};

// A case is named by its reason; the documents can run to thousands of lines or hold a NUL byte.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << testing_support::caseName(c.reason);
}

class RefusedImports : public GpxImport, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedImports, SayWhyAndChangeNothing) {
    // Taken before the import, since a refusal must leave the file byte for byte as it was, even
    // if points ahead of the bad one were acceptable.
    const std::string before = bytes();
    const auto failure = testing_support::raisedBy([&] { import(GetParam().gpx, false); });
    EXPECT_EQ(failure.reason, GetParam().reason);
    EXPECT_EQ(bytes(), before);
}

// A thousand million "lol"s, were its entities expanded.
const std::string Laughs =
    "<?xml version='1.0'?>\n<!DOCTYPE gpx [\n<!ENTITY lol 'lol'>\n"
    "<!ENTITY lol1 '&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;'>\n"
    "<!ENTITY lol2 '&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;'>\n"
    "<!ENTITY lol9 '&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;'>\n]>\n"
    "<gpx xmlns='http://www.topografix.com/GPX/1/1'>\n";
const std::string External =
    "<?xml version='1.0'?>\n<!DOCTYPE gpx [<!ENTITY xxe SYSTEM 'file:///etc/passwd'>]>\n"
    "<gpx xmlns='http://www.topografix.com/GPX/1/1'>\n";
// A route of `count` points, one a line from line 4, none a repeat.
std::string longRoute(int count) {
    std::string gpx = Head + "<rte>\n";
    // Positions come round again after 80 * 180 = 14,400 points, but the number in the name keeps
    // later ones distinct. Point n is on line n + 4.
    for (int n = 0; n < count; ++n)
        gpx += "<rtept lat='" + std::to_string(n % 80) + "' lon='" + std::to_string(n / 80 % 180) +
               "'><name>P" + std::to_string(n) + "</name></rtept>\n";
    return gpx + "</rte></gpx>\n";
}

// The ending shared by the entity messages; it lists the five entities that XML itself defines.
const std::string NoEntities = " (terno-gpx reads no DTD: it knows &amp; &lt; &gt; &quot; &apos;)";

INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedImports,
    testing::Values(
        RefusedCase{Head + "<wpt lat='1' lon='1'><name>A" + '\0' + "B</name></wpt></gpx>",
                    "not XML: a NUL byte at line 3, column 29, which XML does not allow"},
        RefusedCase{Head + "<wpt lat='1' lon='1'/></gpx>\n" + '\0',
                    "not XML: a NUL byte at line 4, column 1, which XML does not allow"},
        RefusedCase{Laughs + "<wpt lat='1' lon='1'><name>&lol9;</name></wpt></gpx>",
                    "waypoint on line 9 has the undefined entity &lol9; in its name" + NoEntities},
        RefusedCase{External + "<wpt lat='1' lon='1'><name>&xxe;</name></wpt></gpx>",
                    "waypoint on line 4 has the undefined entity &xxe; in its name" + NoEntities},
        RefusedCase{Head + "<rte><rtept lat='&lat;' lon='1'><name>R</name></rtept></rte></gpx>",
                    "route point \"R\" on line 3 has the undefined entity &lat; in its latitude" +
                        NoEntities},
        // Refused at the first point that does not fit, however many follow.
        RefusedCase{longRoute(20000),
                    "499 points need a free record and the library has 498 free records: route "
                    "point \"P498\" on line 502 is the first that does not fit"},
        RefusedCase{Head + "<trk><name>&t;</name></trk></gpx>",
                    "track on line 3 has the undefined entity &t; in its name" + NoEntities}));

// Route points that repeat waypoints take no records: a full library's
// waypoints with a long route through them fit.
TEST_F(GpxImport, RepeatsOfWaypointsTakeNoRecords) {
    // Waypoint n (1 to 500) is "Wnnn" at n % 80 degrees north.
    const auto element = [](const char* kind, int n) {
        // A waypoint and a route point made from the same n agree in name and position, which is
        // what makes the second a repeat of the first.
        return std::string("<") + kind + " lat='" + std::to_string(n % 80) + "' lon='0'><name>W" +
               library::recordNumber(n) + "</name></" + kind + ">\n";
    };
    std::string gpx = Head;
    std::string expected;
    for (int n = 1; n <= 500; ++n) {
        gpx += element("wpt", n);
        char line[64];
        // Writes the line the library file should hold: number 3, latitude 9, longitude 10 and
        // name 18 characters with three commas, 43 in all, then CR LF. The 45 bytes and the
        // closing NUL fit into 64.
        std::snprintf(line, sizeof line, "%s,%02d00.000N,00000.000W,W%-17s\r\n",
                      library::recordNumber(n).c_str(), n % 80, library::recordNumber(n).c_str());
        expected += line;
    }
    gpx += "<rte>\n";
    // Goes through the 500 waypoints ten times. With --replace they have filled the library, so a
    // single route point that needed a record would make the import fail.
    for (int n = 0; n < 5000; ++n) gpx += element("rtept", n % 500 + 1);
    const auto report = import(gpx + "</rte></gpx>\n", true);
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(report.front(), "500 points of w.gpx imported into GPSWPT.DAT:");
    // Though they take no records, the repeats are not passed over in silence: the report has a
    // line for each of the 5000.
    EXPECT_EQ(
        std::count_if(report.begin(), report.end(),
                      [](const std::string& line) { return line.starts_with("  route point"); }),
        5000);
}

// Takes the coordinates as text, so a case decides exactly which decimals the import sees.
std::string oneWaypoint(const char* lat, const char* lon) {
    return std::string("<gpx xmlns='http://www.topografix.com/GPX/1/1'><wpt lat='") + lat +
           "' lon='" + lon + "'><name>P</name></wpt></gpx>";
}

// `record` leaves out the blanks that pad the name, which bytesWith adds; `held` lacks the two
// blanks that indent the report's line.
struct HeldCase {
    const char* lat;
    const char* lon;
    const char* record;  // as the library then holds it
    const char* held;    // the report's line, none when nothing was held
};

void PrintTo(const HeldCase& c, std::ostream* out) {
    *out << c.lat << ' ' << c.lon;
}

class HeldPositions : public GpxImport, public testing::WithParamInterface<HeldCase> {};

// The editor takes at most 89 59.999' and 179 59.999': a position beyond,
// as rounded to the thousandth of a minute, is held to them, and said so.
TEST_P(HeldPositions, StayWithinTheEditorsLimits) {
    const HeldCase& c = GetParam();
    // Built before the import, because bytesWith starts from the file as it is now. The point
    // needs a free record and gets 3, so the rest of the file must stay the same.
    const std::string expected = bytesWith(c.record);
    const auto report = import(oneWaypoint(c.lat, c.lon), false);
    EXPECT_EQ(bytes(), expected);
    const auto heading = std::find(report.begin(), report.end(),
                                   "1 position held to the editor's limits of 89°59.999' "
                                   "and 179°59.999':");
    // Within the limits the heading must be missing altogether, not stand there with a count of
    // zero.
    if (!c.held) {
        EXPECT_EQ(heading, report.end());
        return;
    }
    // Has to stop the test when the heading is missing, since the next line reads the entry after
    // it.
    ASSERT_NE(heading, report.end());
    EXPECT_EQ(heading[1], std::string("  ") + c.held);
}

// Rounding comes first: "89.99999999" becomes 9000.000N and is then held to 8959.999N, and the
// report shows the rounded value on the left. 89.999983333 degrees is 5,399,999 thousandths of a
// minute after rounding, exactly 8959.999, so it passes without a report line. The axes are held
// separately: in the third case both change, in the others only one. A held position keeps its
// hemisphere.
INSTANTIATE_TEST_SUITE_P(
    Edges, HeldPositions,
    testing::Values(
        HeldCase{"90", "0", "003,8959.999N,00000.000W,P",
                 "003 P: 9000.000N 00000.000W -> 8959.999N 00000.000W"},
        HeldCase{"89.99999999", "1", "003,8959.999N,00100.000E,P",
                 "003 P: 9000.000N 00100.000E -> 8959.999N 00100.000E"},
        HeldCase{"-90", "180", "003,8959.999S,17959.999E,P",
                 "003 P: 9000.000S 18000.000E -> 8959.999S 17959.999E"},
        HeldCase{"0", "-180", "003,0000.000N,17959.999W,P",
                 "003 P: 0000.000N 18000.000W -> 0000.000N 17959.999W"},
        HeldCase{"-1", "-179.9999999", "003,0100.000S,17959.999W,P",
                 "003 P: 0100.000S 18000.000W -> 0100.000S 17959.999W"},
        HeldCase{"89.999983333", "179.999983333", "003,8959.999N,17959.999E,P", nullptr},
        HeldCase{"-89.999983333", "-179.999983333", "003,8959.999S,17959.999W,P", nullptr}));

}  // namespace
}  // namespace exchange
