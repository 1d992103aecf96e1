// What every GPX document terno-gpx writes has in common: the XML
// declaration, the <gpx> root of GPX 1.1 that names terno-gpx as its
// creator, and the text as it is saved. Each kind of document fills the
// root with its own points.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "exchange/coordinates.h"

namespace exchange {

// The root of a new document, empty.
pugi::xml_node startGpx(pugi::xml_document& document);

// A <wpt> or <rtept> (`element`) at the position, with its <name> when it
// has one.
pugi::xml_node addPoint(pugi::xml_node& parent, const char* element, Thousandths latitude,
                        Thousandths longitude, const std::string& name);

// The document's text, indented, in UTF-8.
std::string gpxText(const pugi::xml_document& document);

}  // namespace exchange
