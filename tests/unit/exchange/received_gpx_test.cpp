// A transfer's waypoints and routes as GPX: the document written whole,
// names escaped, route points at their waypoints' positions, the ones never
// received left out and named; and the document reads back as the import
// reads any file.
#include "exchange/received_gpx.h"

#include <gtest/gtest.h>

#include "exchange/gpx_reading.h"

namespace exchange {
namespace {

Received sample() {
    Received received;
    received.waypoints = {{"A&B <\"1\">", 3038260, -98767}, {"002", -2055250, 9072500}};
    received.routes = {{"R'1", {"002", "LOST", "A&B <\"1\">"}}, {"", {}}};
    return received;
}

TEST(ReceivedGpx, WritesWaypointsAndRoutesWithNamesEscaped) {
    const ReceivedGpx gpx = gpxOfReceived(sample());
    EXPECT_EQ(gpx.gpx,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<gpx version=\"1.1\" creator=\"terno-gpx\" "
              "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
              "  <wpt lat=\"50.637666667\" lon=\"-1.646116667\">\n"
              "    <name>A&amp;B &lt;\"1\"&gt;</name>\n"
              "  </wpt>\n"
              "  <wpt lat=\"-34.254166667\" lon=\"151.208333333\">\n"
              "    <name>002</name>\n"
              "  </wpt>\n"
              "  <rte>\n"
              "    <name>R'1</name>\n"
              "    <rtept lat=\"-34.254166667\" lon=\"151.208333333\">\n"
              "      <name>002</name>\n"
              "    </rtept>\n"
              "    <rtept lat=\"50.637666667\" lon=\"-1.646116667\">\n"
              "      <name>A&amp;B &lt;\"1\"&gt;</name>\n"
              "    </rtept>\n"
              "  </rte>\n"
              "  <rte />\n"
              "</gpx>\n");
}

TEST(ReceivedGpx, NamesTheRoutePointsLeftOut) {
    const ReceivedGpx gpx = gpxOfReceived(sample());
    ASSERT_EQ(gpx.leftOut.size(), 1u);
    EXPECT_EQ(gpx.leftOut[0],
              "route \"R'1\" names waypoint \"LOST\", which was not received; left out");
}

TEST(ReceivedGpx, ReadsBackAsTheImportReadsIt) {
    const GpxContents contents = readGpx(gpxOfReceived(sample()).gpx, "received.gpx");
    ASSERT_EQ(contents.points.size(), 2u);
    EXPECT_EQ(contents.points[0].name, "A&B <\"1\">");
    EXPECT_EQ(contents.points[0].latitude, 3038260);
    EXPECT_EQ(contents.points[0].longitude, -98767);
    EXPECT_EQ(contents.points[1].name, "002");
    // The route's points are the waypoints already read.
    EXPECT_EQ(contents.skipped.size(), 2u);
}

}  // namespace
}  // namespace exchange
