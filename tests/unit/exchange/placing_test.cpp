// Points into records: TERNO's own back to their records, the others into
// the free records in ascending order, nothing changed when they do not fit;
// a point a record holds already, or one that would read as an empty
// record, left out.
#include "exchange/placing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/flow/failure.h"
#include "exchange/record_fields.h"
#include "support/waypoint_entries.h"

namespace exchange {
namespace {

// Runs placePoints on small tables and checks both the records afterwards and the lines it
// reports, then checks the conversion between a record and a point that placing rests on. The
// helpers come in pairs, point() and at() for the incoming side, named() and record() for the
// library side, and their default positions agree so that equal names make a point count as
// already held. Records are numbered from 1 to 500. The tables of SkipCase go through
// expectPlacing, which also compares the records no line claims to have filled. The RecordFields
// tests need no table of points: they turn an entry into a point and back.
GpxPoint point(const char* name, std::optional<int> record = std::nullopt) {
    GpxPoint p;
    p.name = name;
    p.latitude = 50 * PerDegree + 38260;
    p.longitude = -(1 * PerDegree + 38767);
    p.record = record;
    return p;
}

// Starts from the blank entry of a new table, so the number is the one for that index and the
// position stays at 0000.000N 00000.000W, which the "replacing" line below shows.
library::WaypointEntry named(int index, const char* name) {
    library::WaypointEntry entry = library::WaypointTable()[index];
    entry.name.assign(name);
    return entry;
}

TEST(Placing, OwnRecordsBackOthersIntoFreeOnesAscending) {
    library::WaypointTable table;
    table[1] = named(1, "KEPT");
    table[3] = named(3, "OLD THREE");
    // Records 1 and 3 are taken and 5 is claimed, so the two points without a record get 2 and 4.
    // OWN THREE overwrites record 3 although it is not free, because the point names it.
    const Placement placement = placePoints(
        table, {point("FIRST"), point("OWN FIVE", 5), point("SECOND"), point("OWN THREE", 3)},
        "import w.gpx");
    EXPECT_EQ(table[1].name.text(), "KEPT              ");
    EXPECT_EQ(table[2].name.text(), "FIRST             ");
    EXPECT_EQ(table[4].name.text(), "SECOND            ");
    EXPECT_EQ(table[5].name.text(), "OWN FIVE          ");
    // Names fill the field's 18 characters with trailing blanks, hence the padded text here and in
    // the lines above.
    EXPECT_EQ(table[3].name.text(), "OWN THREE         ");
    EXPECT_EQ(table[5].latitude.text(), "5038.260N");
    EXPECT_EQ(table[5].longitude.text(), "00138.767W");
    ASSERT_EQ(placement.placed.size(), 4u);
    EXPECT_EQ(placement.placed[0], "002 FIRST");
    // The lines follow the order of the points, not of the records: record 003 comes last because
    // its point does.
    EXPECT_EQ(placement.placed[3], "003 OWN THREE (replacing OLD THREE 0000.000N 00000.000W)");
    EXPECT_TRUE(placement.renamed.empty());
}

TEST(Placing, ASecondClaimOnARecordTakesAFreeOne) {
    library::WaypointTable table;
    // A claims record 2 first, so B's claim counts for nothing and B goes to the lowest free
    // record, 1.
    placePoints(table, {point("A", 2), point("B", 2)}, "import w.gpx");
    EXPECT_EQ(table[2].name.text(), "A                 ");
    EXPECT_EQ(table[1].name.text(), "B                 ");
}

TEST(Placing, TooManyChangeNothing) {
    library::WaypointTable table;
    // Leaves 499 and 500 free. The claim on 499 uses up one of them, so A and B compete for 500
    // alone.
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
    // The failure must come before any record is written: even record 499, whose claim could be
    // met, is as it was.
    EXPECT_EQ(table, before);
}

TEST(Placing, ReportsChangedNames) {
    library::WaypointTable table;
    const Placement placement = placePoints(table, {point("Bay, \"North\" of the island")}, "x");
    ASSERT_EQ(placement.renamed.size(), 1u);
    // The comma and both quotes become blanks, then the cut at 18 characters falls inside "the": 3
    // letters, 3 blanks, 5 letters, 2 blanks and "of th" make 18.
    EXPECT_EQ(placement.renamed[0], "\"Bay, \"North\" of the island\" -> \"Bay   North  of th\"");
}

// The default position is Lat and Lon written as fields, so that at(name, Lat, Lon, ...) matches a
// record made here with the same name.
library::WaypointEntry record(int index, const char* name, const char* latitude = "5038.260N",
                              const char* longitude = "00138.767W") {
    library::WaypointEntry entry = named(index, name);
    entry.latitude.assign(latitude);
    entry.longitude.assign(longitude);
    return entry;
}

// The line matters only for messages, which name a point by it.
GpxPoint at(const char* name, Thousandths latitude, Thousandths longitude, int line,
            std::optional<int> record = std::nullopt) {
    GpxPoint p = point(name, record);
    p.latitude = latitude;
    p.longitude = longitude;
    p.line = line;
    return p;
}

// 50 degrees and 38.260 minutes north, 3038260 in thousandths. West is negative, so the longitude
// is -98767.
constexpr Thousandths Lat = 50 * PerDegree + 38260;
constexpr Thousandths Lon = -(1 * PerDegree + 38767);

// A starting library, the points offered to it and the exact report expected. The placed and
// skipped lines are compared whole and in order.
struct SkipCase {
    const char* what;
    std::vector<library::WaypointEntry> library;  // each at the record its number names
    std::vector<GpxPoint> points;
    std::vector<std::string> placed;
    std::vector<std::string> skipped;
};

// The lines are the claim; every record that no placed line names is as
// it was.
void expectPlacing(const SkipCase& c) {
    SCOPED_TRACE(c.what);
    library::WaypointTable table;
    // The entry's own number field picks its place, so it must hold digits within the table's
    // range.
    for (const auto& entry : c.library) table[std::stoi(std::string(entry.number.text()))] = entry;
    const library::WaypointTable before = table;
    const Placement placement = placePoints(table, c.points, "import w.gpx");
    EXPECT_EQ(placement.placed, c.placed);
    EXPECT_EQ(placement.skipped, c.skipped);
    // One element more than the table has records, since record numbers start at 1 and index the
    // vector directly.
    std::vector<bool> placedAt(library::WaypointTable::Size + 1);
    // A placed line starts with the three-digit record number, as in "014 HARBOUR".
    for (const auto& line : placement.placed) placedAt[std::stoi(line.substr(0, 3))] = true;
    for (int index = 1; index <= library::WaypointTable::Size; ++index) {
        if (placedAt[index]) continue;
        EXPECT_EQ(table[index], before[index]) << "record " << index;
    }
}

TEST(Placing, APointARecordHoldsAlreadyIsNotPlacedAgain) {
    library::WaypointEntry zeroPadded = record(14, "NAB");
    // Puts a zero byte in the last of the 18 places, after the blanks that pad "NAB"; the
    // comparison has to see through both kinds of padding.
    zeroPadded.name.set(18, '\0');
    const SkipCase cases[] = {
        {"the same name and position",
         {record(14, "HARBOUR")},
         {at("HARBOUR", Lat, Lon, 3)},
         {},
         {"waypoint \"HARBOUR\" on line 3: already in record 014"}},
        {"another name", {record(14, "HARBOUR")}, {at("HARBOR", Lat, Lon, 3)}, {"001 HARBOR"}, {}},
        {"another position",
         {record(14, "HARBOUR")},
         {at("HARBOUR", Lat + 1, Lon, 3)},
         {"001 HARBOUR"},
         {}},
        {"the name as the record cuts it",
         {record(14, "A name of thirty c")},
         {at("A name of thirty characters", Lat, Lon, 3)},
         {},
         {"waypoint \"A name of thirty characters\" on line 3: already in record 014"}},
        {"the name in the code page",
         {record(14, "Caf\x82")},
         {at("Café", Lat, Lon, 3)},
         {},
         {"waypoint \"Café\" on line 3: already in record 014"}},
        {"a name the editor padded with a zero byte",
         {zeroPadded},
         {at("NAB", Lat, Lon, 3)},
         {},
         {"waypoint \"NAB\" on line 3: already in record 014"}},
        {"a position held to the editor's limits",
         {record(14, "POLE", "8959.999N", "00000.000W")},
         {at("POLE", 90 * PerDegree, 0, 3)},
         {},
         {"waypoint \"POLE\" on line 3: already in record 014"}},
        {"the lowest record of two",
         {record(20, "HARBOUR"), record(14, "HARBOUR")},
         {at("HARBOUR", Lat, Lon, 3)},
         {},
         {"waypoint \"HARBOUR\" on line 3: already in record 014"}},
        {"the file's own point replaces the record that held it",
         {record(14, "HARBOUR")},
         {at("HARBOUR", Lat, Lon, 3), at("NEW", Lat, Lon, 5, 14)},
         {"001 HARBOUR", "014 NEW (replacing HARBOUR 5038.260N 00138.767W)"},
         {}},
        {"the record the file's own point fills",
         {},
         {at("HARBOUR", Lat, Lon, 3), at("HARBOUR", Lat, Lon, 5, 14)},
         {"014 HARBOUR"},
         {"waypoint \"HARBOUR\" on line 3: already in record 014"}},
        {"the file's point twice",
         {},
         {at("HARBOUR", Lat, Lon, 3), at("HARBOUR", Lat, Lon, 5)},
         {"001 HARBOUR"},
         {"waypoint \"HARBOUR\" on line 5: already in record 001"}},
        {"its own record takes it back",
         {record(14, "HARBOUR")},
         {at("HARBOUR", Lat, Lon, 3, 14)},
         {"014 HARBOUR"},
         {}},
    };
    for (const SkipCase& c : cases) expectPlacing(c);
}

TEST(Placing, AnUnnamedPointAtZeroIsNotPlaced) {
    const std::string empty = ": a record with no name at 0000.000N 00000.000W reads as empty";
    // With nameBlank set the point counts as unnamed, whatever its name says, so WPT001 does not
    // save it from being left out.
    GpxPoint madeUp = at("WPT001", 0, 0, 3);
    madeUp.nameBlank = true;
    GpxPoint ownNumber = at("", 0, 0, 3, 5);
    // The number differs from the record's own 005, so the record would not read as empty and the
    // point is placed despite its blank name and zero position.
    ownNumber.numberField = "007";
    // The refusal also comes before a claim is carried out: KEPT stays in record 5. A single
    // thousandth of longitude is enough to make an unnamed point worth a record, and its line is
    // then the bare number "001".
    const SkipCase cases[] = {
        {"unnamed at 0 0", {}, {at("", 0, 0, 3)}, {}, {"waypoint on line 3" + empty}},
        {"named in blanks", {}, {at("   ", 0, 0, 3)}, {}, {"waypoint \"   \" on line 3" + empty}},
        {"gpsbabel's name for a blank one",
         {},
         {madeUp},
         {},
         {"waypoint \"WPT001\" on line 3" + empty}},
        {"claiming a record that holds another",
         {record(5, "KEPT")},
         {at("", 0, 0, 3, 5)},
         {},
         {"waypoint on line 3" + empty}},
        {"named at 0 0", {}, {at("NULL ISLAND", 0, 0, 3)}, {"001 NULL ISLAND"}, {}},
        {"unnamed a thousandth off", {}, {at("", 0, 1, 3)}, {"001"}, {}},
        {"unnamed at 0 0 with a number of its own", {}, {ownNumber}, {"005"}, {}},
    };
    for (const SkipCase& c : cases) expectPlacing(c);
}

// A point a record holds needs no free record: a full library takes its
// own points again.
TEST(Placing, PointsAlreadyHeldNeedNoFreeRecord) {
    library::WaypointTable table;
    // Fills all the records at one position, so that only the names, R001 to R500, tell them
    // apart.
    for (int index = 1; index <= library::WaypointTable::Size; ++index)
        table[index] = record(index, ("R" + library::recordNumber(index)).c_str());
    const library::WaypointTable before = table;
    const Placement placement = placePoints(
        table, {at("R001", Lat, Lon, 3), at("R500", Lat, Lon, 4), at("", 0, 0, 5)}, "import w.gpx");
    EXPECT_EQ(table, before);
    EXPECT_TRUE(placement.placed.empty());
    // The unnamed point at zero is left out as well but is not counted here; nor does it ask for a
    // free record, which would fail on this full table.
    EXPECT_EQ(placement.alreadyHeld, 2u);
}

// A field kept by the export counts only while it still stands for the
// point's position: a point moved elsewhere takes its new one.
TEST(RecordFields, KeptFieldsOnlyWhileThePositionAgrees) {
    // Each field differs from what would be written for the same value: number 007 in record 5, a
    // zero latitude marked south, and 180 degrees east. The point therefore has to carry the
    // original text.
    library::WaypointEntry odd =
        testing_support::waypointEntry("007", "0000.000S", "18000.000E", "ODD");
    GpxPoint exported = pointOfRecord(odd, 5);
    EXPECT_EQ(exported.numberField, "007");
    EXPECT_EQ(exported.latitudeField, "0000.000S");
    EXPECT_EQ(exported.longitudeField, "18000.000E");
    EXPECT_EQ(recordOfPoint(exported, 5), odd);
    // At another record the number is that record's.
    EXPECT_EQ(recordOfPoint(exported, 9).number.text(), "009");
    // One minute north no longer agrees with the kept "0000.000S", so the latitude is written
    // anew. Each field is judged by itself: the longitude was not moved and keeps its text.
    exported.latitude = 1000;
    EXPECT_EQ(recordOfPoint(exported, 5).latitude.text(), "0001.000N");
    EXPECT_EQ(recordOfPoint(exported, 5).longitude.text(), "18000.000E");

    library::WaypointEntry plain = library::WaypointTable()[5];
    plain.latitude.assign("5038.260N");
    const GpxPoint clean = pointOfRecord(plain, 5);
    // These test whether a kept field is present, not its value. Number and position are already
    // in the form the import writes, so nothing needs to be carried along.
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
    // Compares the whole entry, not just the position. Without the kept text the latitude would be
    // held to 8959.999S and the record would come back changed.
    EXPECT_EQ(recordOfPoint(exported, 7), pole);
}

}  // namespace
}  // namespace exchange
