#include "exchange/placing.h"

#include <algorithm>
#include <array>

#include "console/flow/failure.h"
#include "exchange/blanks.h"
#include "exchange/names.h"
#include "exchange/record_fields.h"

namespace exchange {

namespace {

constexpr int Size = library::WaypointTable::Size;

std::string shown(const library::WaypointEntry& entry) {
    return withoutPadding(gpxName(entry.name.text()) + " " + std::string(entry.latitude.text()) +
                          " " + std::string(entry.longitude.text()));
}

// "005 HARBOUR (replacing OLD 5038.260N 00138.767W)", for the name it holds.
std::string placedLine(const std::string& held, int index, bool replaced,
                       const library::WaypointEntry& old) {
    std::string line = withoutPadding(library::recordNumber(index) + " " + held);
    if (replaced) line += " (replacing " + shown(old) + ")";
    return line;
}

// The record's fields stand for another position than the point's: the
// import held it within the editor's limits.
bool standsElsewhere(const library::WaypointEntry& entry, const GpxPoint& point) {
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

}  // namespace

Placement placePoints(library::WaypointTable& table, const std::vector<GpxPoint>& points,
                      const std::string& operation) {
    std::array<bool, Size + 1> claimed{};
    std::vector<int> records(points.size(), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto record = points[i].record;
        if (record && !claimed[*record]) {
            claimed[*record] = true;
            records[i] = *record;
        }
    }
    std::vector<int> free;
    for (int index = 1; index <= Size; ++index)
        if (!claimed[index] && !inUse(table, index)) free.push_back(index);
    const auto others = static_cast<std::size_t>(std::count(records.begin(), records.end(), 0));
    if (others > free.size())
        throw console::Failure(operation, std::to_string(others) +
                                              " points need a free record and the library has " +
                                              std::to_string(free.size()) + " free records");

    Placement placement;
    auto nextFree = free.begin();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int index = records[i] ? records[i] : *nextFree++;
        const library::WaypointEntry entry = recordOfPoint(points[i], index);
        const bool replaced = inUse(table, index) && !(table[index] == entry);
        const std::string held = gpxName(entry.name.text());
        placement.placed.push_back(placedLine(held, index, replaced, table[index]));
        const std::string given(trimmed(points[i].name));
        if (held != given) placement.renamed.push_back("\"" + given + "\" -> \"" + held + "\"");
        if (standsElsewhere(entry, points[i]))
            placement.held.push_back(heldLine(held, index, points[i], entry));
        table[index] = entry;
    }
    return placement;
}

}  // namespace exchange
