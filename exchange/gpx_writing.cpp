/*
 * Builds a GPX document in the caller's pugixml tree and turns it into text: startGpx gives the
 * root, addPoint hangs points under a node, gpxText saves the result. The nodes returned are
 * handles into the document, so it has to outlive them.
 */
#include "exchange/gpx_writing.h"

#include <sstream>

#include "exchange/xml_names.h"

namespace exchange {

pugi::xml_node startGpx(pugi::xml_document& document) {
    // Appended before the root, as XML allows the declaration only at the very start.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node gpx = document.append_child("gpx");
    gpx.append_attribute("version") = "1.1";
    gpx.append_attribute("creator") = "terno-gpx";
    gpx.append_attribute("xmlns") = Gpx11Namespace;
    return gpx;
}

pugi::xml_node addPoint(pugi::xml_node& parent, const char* element, Thousandths latitude,
                        Thousandths longitude, const std::string& name) {
    pugi::xml_node point = parent.append_child(element);
    // pugixml copies the value, so the temporary string may end with the statement.
    point.append_attribute("lat") = degreesText(latitude).c_str();
    point.append_attribute("lon") = degreesText(longitude).c_str();
    if (!name.empty()) point.append_child("name").text().set(name.c_str());
    return point;
}

std::string gpxText(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace exchange
