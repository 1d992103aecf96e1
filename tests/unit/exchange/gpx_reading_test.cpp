// GPX files read into points: prefixes and both GPX namespaces, our record
// number where gpsbabel moves it, route points that repeat a waypoint, and
// the files refused with where and why.
#include "exchange/gpx_reading.h"

#include <gtest/gtest.h>

#include <ostream>

#include "console/flow/failure.h"
#include "support/case_names.h"

namespace exchange {
namespace {

std::string gpx(const std::string& body, const char* ns = "http://www.topografix.com/GPX/1/1") {
    return std::string("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"t\" xmlns=\"") +
           ns + "\" xmlns:terno=\"urn:x-terno:gpx:1\">\n" + body + "</gpx>\n";
}

TEST(GpxReading, WaypointsThenRoutePointsWithoutRepeats) {
    // A repeat needs both the name and the position to match. The "A" at longitude 2.5 shares only
    // its name with the waypoint, so it stays a point of its own.
    const GpxContents contents =
        readGpx(gpx("<wpt lat='1' lon='2'><name>A</name></wpt>\n"
                    "<rte><rtept lat='1' lon='2'><name>A</name></rtept>\n"
                    "<rtept lat='1' lon='2.5'><name>A</name></rtept>\n"
                    "<rtept lat='3' lon='4'><name>B</name></rtept>\n"
                    "<rtept lat='3.0000001' lon='4'><name>B</name></rtept></rte>\n"),
                "r.gpx");
    ASSERT_EQ(contents.points.size(), 3u);
    EXPECT_FALSE(contents.points[0].inRoute);
    // 2.5 degrees times 60000 is 150000.
    EXPECT_EQ(contents.points[1].longitude, 150000);
    EXPECT_EQ(contents.points[2].name, "B");
    ASSERT_EQ(contents.skipped.size(), 2u);
    EXPECT_EQ(contents.skipped[0],
              "route point \"A\" on line 4: the same as the waypoint on line 3");
    EXPECT_EQ(contents.skipped[1],
              "route point \"B\" on line 7: the same as the route point on line 6");
}

TEST(GpxReading, OurRecordInExtensionsOrWhereGpsbabelPutsIt) {
    const GpxContents contents = readGpx(
        gpx("<wpt lat='0' lon='0'><extensions><terno:record>5</terno:record>"
            "<terno:latitude>0000.000S</terno:latitude></extensions></wpt>\n"
            "<wpt lat='0' lon='0'><terno:record>6</terno:record><terno:blank-name/></wpt>\n"
            "<wpt lat='0' lon='0'><extensions><terno:record>501</terno:record></extensions></wpt>\n"
            "<wpt lat='0' lon='0'><other:record xmlns:other='urn:o'>7</other:record></wpt>\n"),
        "e.gpx");
    ASSERT_EQ(contents.points.size(), 4u);
    EXPECT_EQ(contents.points[0].record, 5);
    EXPECT_EQ(contents.points[0].latitudeField, "0000.000S");
    EXPECT_EQ(contents.points[1].record, 6);
    EXPECT_TRUE(contents.points[1].nameBlank);
    // 501 is past the last record, 500, so the number is dropped while the point itself is still
    // read.
    EXPECT_FALSE(contents.points[2].record);
    // The element is called record but lives in urn:o; the namespace decides, not the local name.
    EXPECT_FALSE(contents.points[3].record);
}

TEST(GpxReading, AnyPrefixAndGpx10) {
    const auto prefixed = readGpx(
        "<g:gpx xmlns:g='http://www.topografix.com/GPX/1/1'><g:wpt lat='1' lon='1'>"
        "<g:name>P</g:name><name>not GPX</name></g:wpt><wpt lat='2' lon='2'/></g:gpx>",
        "p.gpx");
    // The root binds only the prefix g, so the second wpt is in no namespace and is passed over.
    // The same holds for the bare name inside the first one, which must not replace "P".
    ASSERT_EQ(prefixed.points.size(), 1u);
    EXPECT_EQ(prefixed.points[0].name, "P");
    EXPECT_EQ(readGpx(gpx("<wpt lat='1' lon='1'/>", "http://www.topografix.com/GPX/1/0"), "o.gpx")
                  .points.size(),
              1u);
}

// A namespace declared on the element itself or on any around it.
TEST(GpxReading, NamespacesDeclaredAnywhere) {
    const GpxContents contents = readGpx(
        "<gpx xmlns='http://www.topografix.com/GPX/1/1'>"
        "<wpt lat='1' lon='1' xmlns:t='urn:x-terno:gpx:1'><name>A</name>"
        "<extensions><t:record>5</t:record></extensions></wpt>"
        "<wpt lat='3' lon='3' xmlns='urn:o'><name>not GPX</name></wpt>"
        "<p:wpt xmlns:p='http://www.topografix.com/GPX/1/0' lat='4' lon='4'><p:name>D</p:name>"
        "<name xmlns='urn:o'>not GPX</name></p:wpt>"
        "<rte xmlns:q='http://www.topografix.com/GPX/1/1'><q:rtept lat='5' lon='5'/></rte></gpx>",
        "n.gpx");
    // The points are A, D and the route point. D shows that a GPX 1.0 element is read even under a
    // 1.1 root, while the wpt that redeclares the default namespace as urn:o is not.
    ASSERT_EQ(contents.points.size(), 3u);
    EXPECT_EQ(contents.points[0].record, 5);
    EXPECT_EQ(contents.points[1].name, "D");
    EXPECT_TRUE(contents.points[2].inRoute);
}

// XML's own escapes are read; an entity reference that was escaped, or sits
// in a CDATA section, is text; an ampersand that starts no reference stays.
TEST(GpxReading, EscapesButNoEntities) {
    const GpxContents contents = readGpx(
        gpx("<wpt lat='&#53;0' lon='-1&#x2e;5'><name>&amp;lol9; &#x41;&#66;&lt;&gt;&quot;&apos; "
            "AT&T</name></wpt>\n"
            "<wpt lat='1' lon='1'><name><![CDATA[&xxe;]]></name></wpt>\n"),
        "e.gpx");
    ASSERT_EQ(contents.points.size(), 2u);
    EXPECT_EQ(contents.points[0].name, "&lol9; AB<>\"' AT&T");
    // The character reference &#53; is the digit 5, so the attribute reads "50"; in the longitude
    // &#x2e; is the point of -1.5, which gives -90000.
    EXPECT_EQ(contents.points[0].latitude, 50 * PerDegree);
    EXPECT_EQ(contents.points[0].longitude, -90000);
    EXPECT_EQ(contents.points[1].name, "&xxe;");
}

// A file in UTF-16 holds NUL bytes in every character: they are its own.
TEST(GpxReading, Utf16) {
    // The byte order mark for little-endian UTF-16. Each character then goes low byte first with a
    // zero high byte, which is right only because the document is plain ASCII.
    std::string utf16 = "\xff\xfe";
    for (const char c : gpx("<wpt lat='1' lon='1'><name>W</name></wpt>")) utf16 += {c, '\0'};
    const GpxContents contents = readGpx(utf16, "u.gpx");
    ASSERT_EQ(contents.points.size(), 1u);
    EXPECT_EQ(contents.points[0].name, "W");
}

// One file that must be refused, given as its full text, and the exact reason expected for it.
struct Refused {
    std::string file;
    const char* reason;
};

void PrintTo(const Refused& c, std::ostream* out) {
    *out << testing_support::caseName(c.reason);
}

class GpxRefused : public testing::TestWithParam<Refused> {};

// The catch takes console::Failure alone, so an exception of another type escapes and fails the
// test too. The operation carries the file name passed to readGpx, and the reason is compared
// whole.
TEST_P(GpxRefused, SaysWhereAndWhy) {
    try {
        readGpx(GetParam().file, "w.gpx");
        FAIL() << "read";
    } catch (const console::Failure& failure) {
        EXPECT_EQ(failure.operation(), "read w.gpx");
        EXPECT_EQ(failure.reason(), GetParam().reason);
    }
}

// Columns count from 1 and mark where the parser stopped: in "<wpt></gpx>" the mismatched tag name
// starts at column 8. One bad point refuses the whole file, and its message quotes the point's
// name only when it has one.
INSTANTIATE_TEST_SUITE_P(
    Files, GpxRefused,
    testing::Values(
        Refused{"", "not XML: No document element found at line 1, column 1"},
        Refused{"GPSWPT.DAT\r\n001,", "not XML: No document element found at line 2, column 5"},
        Refused{"<gpx>\n<wpt></gpx>", "not XML: Start-end tags mismatch at line 2, column 8"},
        Refused{"<gpx version='1.1'/>",
                "not a GPX 1.1 file: its root element is <gpx> in no "
                "namespace, not <gpx> in http://www.topografix.com/GPX/1/1"},
        Refused{"<kml xmlns='http://www.opengis.net/kml/2.2'/>",
                "not a GPX 1.1 file: its root element is <kml> in http://www.opengis.net/kml/2.2, "
                "not <gpx> in http://www.topografix.com/GPX/1/1"},
        Refused{gpx("<wpt lon='1'><name>X</name></wpt>"),
                "waypoint \"X\" on line 3 has no latitude"},
        Refused{gpx("<wpt lat='1'/>"), "waypoint on line 3 has no longitude"},
        Refused{gpx("<wpt lat='91' lon='1'/>"),
                "waypoint on line 3 has the latitude \"91\", not a number from -90 to 90"},
        Refused{gpx("<rte><rtept lat='1' lon='east'><name>R</name></rtept></rte>"),
                "route point \"R\" on line 3 has the longitude \"east\", not a number from -180 "
                "to 180"}));

}  // namespace
}  // namespace exchange
