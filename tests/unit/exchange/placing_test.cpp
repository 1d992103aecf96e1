// Points into records: TERNO's own back to their records, the others into
// the free records in ascending order, nothing changed when they do not fit.
#include "exchange/placing.h"

#include <gtest/gtest.h>

#include "console/flow/failure.h"
#include "exchange/record_fields.h"
#include "support/waypoint_entries.h"

namespace exchange {
namespace {

GpxPoint point(const char* name, std::optional<int> record = std::nullopt) {
    GpxPoint p;
    p.name = name;
    p.latitude = 50 * PerDegree + 38260;
    p.longitude = -(1 * PerDegree + 38767);
    p.record = record;
    return p;
}

library::WaypointEntry named(int index, const char* name) {
    library::WaypointEntry entry = library::WaypointTable()[index];
    entry.name.assign(name);
    return entry;
}

TEST(Placing, OwnRecordsBackOthersIntoFreeOnesAscending) {
    library::WaypointTable table;
    table[1] = named(1, "KEPT");
    table[3] = named(3, "OLD THREE");
    const Placement placement = placePoints(
        table, {point("FIRST"), point("OWN FIVE", 5), point("SECOND"), point("OWN THREE", 3)},
        "import w.gpx");
    EXPECT_EQ(table[1].name.text(), "KEPT              ");
    EXPECT_EQ(table[2].name.text(), "FIRST             ");
    EXPECT_EQ(table[4].name.text(), "SECOND            ");
    EXPECT_EQ(table[5].name.text(), "OWN FIVE          ");
    EXPECT_EQ(table[3].name.text(), "OWN THREE         ");
    EXPECT_EQ(table[5].latitude.text(), "5038.260N");
    EXPECT_EQ(table[5].longitude.text(), "00138.767W");
    ASSERT_EQ(placement.placed.size(), 4u);
    EXPECT_EQ(placement.placed[0], "002 FIRST");
    EXPECT_EQ(placement.placed[3], "003 OWN THREE (replacing OLD THREE 0000.000N 00000.000W)");
    EXPECT_TRUE(placement.renamed.empty());
}

TEST(Placing, ASecondClaimOnARecordTakesAFreeOne) {
    library::WaypointTable table;
    placePoints(table, {point("A", 2), point("B", 2)}, "import w.gpx");
    EXPECT_EQ(table[2].name.text(), "A                 ");
    EXPECT_EQ(table[1].name.text(), "B                 ");
}

TEST(Placing, TooManyChangeNothing) {
    library::WaypointTable table;
    for (int index = 1; index <= 498; ++index) table[index] = named(index, "FULL");
    const library::WaypointTable before = table;
    GpxPoint claiming = point("C", 499);
    claiming.line = 9;
    try {
        placePoints(table, {point("A"), point("B"), claiming}, "import w.gpx");
        FAIL() << "two points fitted in the one free record left";
    } catch (const console::Failure& failure) {
        EXPECT_EQ(failure.operation(), "import w.gpx");
        EXPECT_EQ(failure.reason(),
                  "2 points need a free record and the library has 1 free records: waypoint "
                  "\"C\" on line 9 is the first that does not fit");
    }
    EXPECT_EQ(table, before);
}

TEST(Placing, ReportsChangedNames) {
    library::WaypointTable table;
    const Placement placement = placePoints(table, {point("Bay, \"North\" of the island")}, "x");
    ASSERT_EQ(placement.renamed.size(), 1u);
    EXPECT_EQ(placement.renamed[0], "\"Bay, \"North\" of the island\" -> \"Bay   North  of th\"");
}

// A field kept by the export counts only while it still stands for the
// point's position: a point moved elsewhere takes its new one.
TEST(RecordFields, KeptFieldsOnlyWhileThePositionAgrees) {
    library::WaypointEntry odd =
        testing_support::waypointEntry("007", "0000.000S", "18000.000E", "ODD");
    GpxPoint exported = pointOfRecord(odd, 5);
    EXPECT_EQ(exported.numberField, "007");
    EXPECT_EQ(exported.latitudeField, "0000.000S");
    EXPECT_EQ(exported.longitudeField, "18000.000E");
    EXPECT_EQ(recordOfPoint(exported, 5), odd);
    // At another record the number is that record's.
    EXPECT_EQ(recordOfPoint(exported, 9).number.text(), "009");
    exported.latitude = 1000;
    EXPECT_EQ(recordOfPoint(exported, 5).latitude.text(), "0001.000N");
    EXPECT_EQ(recordOfPoint(exported, 5).longitude.text(), "18000.000E");

    library::WaypointEntry plain = library::WaypointTable()[5];
    plain.latitude.assign("5038.260N");
    const GpxPoint clean = pointOfRecord(plain, 5);
    EXPECT_FALSE(clean.numberField || clean.latitudeField || clean.longitudeField);
}

// A field beyond the editor's limits travels beside its point, as the import
// would hold its position otherwise: the library still comes back as it was.
TEST(RecordFields, FieldsBeyondTheEditorsLimitsAreKept) {
    library::WaypointEntry pole = library::WaypointTable()[7];
    pole.latitude.assign("9000.000S");
    pole.longitude.assign("18000.000W");
    const GpxPoint exported = pointOfRecord(pole, 7);
    EXPECT_EQ(exported.latitudeField, "9000.000S");
    EXPECT_EQ(exported.longitudeField, "18000.000W");
    EXPECT_EQ(recordOfPoint(exported, 7), pole);
}

}  // namespace
}  // namespace exchange
