/*
 * Builds a GPX document in memory from the waypoint table and returns it as text. Each record in
 * use becomes a wpt element, whose extensions carry its record number and those original field
 * texts the point holds.
 */
#include "exchange/gpx_export.h"

#include "console/terminal/cp437_text.h"
#include "exchange/gpx_writing.h"
#include "exchange/names.h"
#include "exchange/record_fields.h"
#include "exchange/xml_names.h"

namespace exchange {

namespace {

// Empty text adds no text node, leaving a bare element whose presence alone is the message, as for
// blank-name.
void addTernoElement(pugi::xml_node& extensions, const char* name, const std::string& text) {
    pugi::xml_node element =
        extensions.append_child((std::string(TernoPrefix) + ":" + name).c_str());
    if (!text.empty()) element.text().set(text.c_str());
}

void addWaypoint(pugi::xml_node& gpx, const GpxPoint& point) {
    pugi::xml_node wpt = addPoint(gpx, "wpt", point.latitude, point.longitude, point.name);
    pugi::xml_node extensions = wpt.append_child("extensions");
    // Dereferenced without a check: the point must carry a record number.
    addTernoElement(extensions, "record", std::to_string(*point.record));
    if (point.numberField)
        addTernoElement(extensions, "number", console::cp437::toUtf8(*point.numberField));
    if (point.latitudeField)
        addTernoElement(extensions, "latitude", console::cp437::toUtf8(*point.latitudeField));
    if (point.longitudeField)
        addTernoElement(extensions, "longitude", console::cp437::toUtf8(*point.longitudeField));
    if (point.nameBlank) addTernoElement(extensions, "blank-name", "");
}

}  // namespace

std::string gpxOfLibrary(const library::WaypointTable& table) {
    pugi::xml_document document;
    pugi::xml_node gpx = startGpx(document);
    // Declares on the root the prefix that addTernoElement puts before its names; both must use
    // TernoPrefix.
    gpx.append_attribute((std::string("xmlns:") + TernoPrefix).c_str()) = TernoNamespace;
    // Records count from 1 up to and including Size. Unused ones are skipped without renumbering:
    // with 1 and 3 in use, the record elements say 1 and 3.
    for (int index = 1; index <= library::WaypointTable::Size; ++index)
        if (inUse(table, index)) addWaypoint(gpx, pointOfRecord(table[index], index));
    return gpxText(document);
}

}  // namespace exchange
