/*
 * Converts a library record to a GPX point and back. Export keeps a field's own text only where an
 * import would write something else, and import uses a kept text only while it still fits the
 * point. Both go through `importedField`, so they agree on what needs keeping.
 */
#include "exchange/record_fields.h"

#include "exchange/blanks.h"
#include "exchange/names.h"

namespace exchange {

namespace {

// The field an import writes for a position that comes without one.
std::string importedField(Thousandths position, Axis axis) {
    return fieldText(heldToEditor(position, axis), axis);
}

// The field's own text when an import of its position would write another.
std::optional<std::string> keptPositionField(std::string_view field, Axis axis) {
    // Goes from field to position and back to a field; an equal result means the position alone is
    // enough.
    if (importedField(exportedPosition(field, axis), axis) == field) return std::nullopt;
    return withoutPadding(field);
}

std::string positionField(const std::optional<std::string>& kept, Thousandths position, Axis axis) {
    // A point moved since its export no longer matches its kept text, so its field is written from
    // the new position.
    if (kept && exportedPosition(*kept, axis) == position) return *kept;
    return importedField(position, axis);
}

// gpsbabel names a waypoint that has no name "WPT001", "WPT002"...
bool madeUpName(std::string_view name) {
    // "WPT001" passes; "WPT" alone is too short and "WPT1A" has a letter among the digits, so both
    // count as real names.
    return name.size() > 3 && name.starts_with("WPT") &&
           name.find_first_not_of("0123456789", 3) == std::string_view::npos;
}

}  // namespace

const library::WaypointEntry& blankRecord(int index) {
    static const library::WaypointTable blank;
    return blank[index];
}

bool inUse(const library::WaypointTable& table, int index) {
    return !(table[index] == blankRecord(index));
}

GpxPoint pointOfRecord(const library::WaypointEntry& entry, int index) {
    GpxPoint point;
    point.name = gpxName(entry.name.text());
    point.latitude = exportedPosition(entry.latitude.text(), Axis::Latitude);
    point.longitude = exportedPosition(entry.longitude.text(), Axis::Longitude);
    point.record = index;
    if (entry.number.text() != library::recordNumber(index))
        point.numberField = withoutPadding(entry.number.text());
    point.latitudeField = keptPositionField(entry.latitude.text(), Axis::Latitude);
    point.longitudeField = keptPositionField(entry.longitude.text(), Axis::Longitude);
    point.nameBlank = point.name.empty();
    return point;
}

library::WaypointEntry recordOfPoint(const GpxPoint& point, int index) {
    library::WaypointEntry entry;
    // A point from record 5 that goes to record 7 gets the number of 7, not its kept one.
    entry.number.assign(point.numberField && point.record == index ? *point.numberField
                                                                   : library::recordNumber(index));
    entry.latitude.assign(positionField(point.latitudeField, point.latitude, Axis::Latitude));
    entry.longitude.assign(positionField(point.longitudeField, point.longitude, Axis::Longitude));
    // The name is left out only when both signs agree, so a blank record named by hand after its
    // export keeps that name.
    if (!point.nameBlank || !madeUpName(point.name)) entry.name.assign(libraryName(point.name));
    return entry;
}

}  // namespace exchange
