/*
 * Puts the points of an import into the table and records what became of them. A RecordRoom first
 * decides on a record for the points, in order; a second pass then builds the entries, writes them
 * and collects the report lines. The two passes stay apart because only the first finds out that
 * the points do not fit.
 */
#include "exchange/placing.h"

#include "exchange/blanks.h"
#include "exchange/names.h"
#include "exchange/record_fields.h"
#include "exchange/record_room.h"

namespace exchange {

namespace {

std::string shown(const library::WaypointEntry& entry) {
    return withoutPadding(gpxName(entry.name.text()) + " " + std::string(entry.latitude.text()) +
                          " " + std::string(entry.longitude.text()));
}

// "005 HARBOUR (replacing OLD 5038.260N 00138.767W)", for the name it holds.
std::string placedLine(const std::string& held, int index, bool replaced,
                       const library::WaypointEntry& old) {
    // With an empty name the blank after the number would be left over, so it is dropped here.
    std::string line = withoutPadding(library::recordNumber(index) + " " + held);
    if (replaced) line += " (replacing " + shown(old) + ")";
    return line;
}

// The record's fields stand for another position than the point's: the
// import held it within the editor's limits.
bool standsElsewhere(const library::WaypointEntry& entry, const GpxPoint& point) {
    // Compares the position read back from the finished fields, not the field text, with the one
    // the point gave.
    return exportedPosition(entry.latitude.text(), Axis::Latitude) != point.latitude ||
           exportedPosition(entry.longitude.text(), Axis::Longitude) != point.longitude;
}

std::string heldLine(const std::string& held, int index, const GpxPoint& point,
                     const library::WaypointEntry& entry) {
    return withoutPadding(library::recordNumber(index) + " " + held) + ": " +
           fieldText(point.latitude, Axis::Latitude) + " " +
           fieldText(point.longitude, Axis::Longitude) + " -> " +
           std::string(entry.latitude.text()) + " " + std::string(entry.longitude.text());
}

// Why a point is not placed.
std::string skippedLine(const GpxPoint& point, const Taking& taking) {
    if (taking.kind == Taking::Kind::AlreadyHeld)
        return describedPoint(point) + ": already in record " +
               library::recordNumber(taking.record);
    // Only the position fields of the blank record are shown, so the number it is made with does
    // not appear in the line.
    const library::WaypointEntry& empty = blankRecord(1);
    return describedPoint(point) + ": a record with no name at " +
           std::string(empty.latitude.text()) + " " + std::string(empty.longitude.text()) +
           " reads as empty";
}

}  // namespace

Placement placePoints(library::WaypointTable& table, const std::vector<GpxPoint>& points,
                      const std::string& operation) {
    RecordRoom room(table, operation, points);
    std::vector<Taking> takings;
    takings.reserve(points.size());
    // Taken for the whole list before the first write: a point that finds no room throws here,
    // with the table still unchanged.
    for (const GpxPoint& point : points) takings.push_back(room.take(point));

    Placement placement;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Taking& taking = takings[i];
        // These two kinds write nothing. Only AlreadyHeld is counted, for the import's summary; an
        // Empty point shows up in the skipped lines alone.
        if (taking.kind == Taking::Kind::AlreadyHeld || taking.kind == Taking::Kind::Empty) {
            placement.skipped.push_back(skippedLine(points[i], taking));
            if (taking.kind == Taking::Kind::AlreadyHeld) ++placement.alreadyHeld;
            continue;
        }
        const int index = taking.record;
        const library::WaypointEntry entry = recordOfPoint(points[i], index);
        // A record in use that already equals the new entry is not reported as replaced, though
        // its point still counts as placed.
        const bool replaced = inUse(table, index) && !(table[index] == entry);
        const std::string held = gpxName(entry.name.text());
        // Has to come before the assignment below, since the line quotes the old entry from the
        // table.
        placement.placed.push_back(placedLine(held, index, replaced, table[index]));
        const std::string given(trimmed(points[i].name));
        // Both sides are without their outer blanks, so padding is no change, but a name of 20
        // letters, held as its first 18, is listed.
        if (held != given) placement.renamed.push_back("\"" + given + "\" -> \"" + held + "\"");
        if (standsElsewhere(entry, points[i]))
            placement.held.push_back(heldLine(held, index, points[i], entry));
        table[index] = entry;
    }
    return placement;
}

}  // namespace exchange
