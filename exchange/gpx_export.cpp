#include "exchange/gpx_export.h"

#include <sstream>

#include "console/terminal/cp437_text.h"
#include "exchange/names.h"
#include "exchange/record_fields.h"
#include "exchange/xml_names.h"

namespace exchange {

namespace {

void addTernoElement(pugi::xml_node& extensions, const char* name, const std::string& text) {
    pugi::xml_node element =
        extensions.append_child((std::string(TernoPrefix) + ":" + name).c_str());
    if (!text.empty()) element.text().set(text.c_str());
}

void addWaypoint(pugi::xml_node& gpx, const GpxPoint& point) {
    pugi::xml_node wpt = gpx.append_child("wpt");
    wpt.append_attribute("lat") = degreesText(point.latitude).c_str();
    wpt.append_attribute("lon") = degreesText(point.longitude).c_str();
    if (!point.name.empty()) wpt.append_child("name").text().set(point.name.c_str());
    pugi::xml_node extensions = wpt.append_child("extensions");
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
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node gpx = document.append_child("gpx");
    gpx.append_attribute("version") = "1.1";
    gpx.append_attribute("creator") = "terno-gpx";
    gpx.append_attribute("xmlns") = Gpx11Namespace;
    gpx.append_attribute((std::string("xmlns:") + TernoPrefix).c_str()) = TernoNamespace;
    for (int index = 1; index <= library::WaypointTable::Size; ++index)
        if (inUse(table, index)) addWaypoint(gpx, pointOfRecord(table[index], index));
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace exchange
