// Elements of a GPX document by namespace and local name, whatever prefix
// the file gives them: pugixml keeps names as written.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr const char* Gpx11Namespace = "http://www.topografix.com/GPX/1/1";
// Older programs still write GPX 1.0; its waypoints and routes are the same.
inline constexpr const char* Gpx10Namespace = "http://www.topografix.com/GPX/1/0";
// Our own elements in a waypoint's extensions.
inline constexpr const char* TernoNamespace = "urn:x-terno:gpx:1";
inline constexpr const char* TernoPrefix = "terno";

// The namespace an element's name is in, by the declarations on it and
// around it; empty for none.
std::string namespaceOf(const pugi::xml_node& element);
// The name without its prefix.
std::string_view localName(const pugi::xml_node& element);
bool isGpxNamespace(std::string_view uri);
// An element of GPX 1.1 or 1.0 named `name`.
bool isGpxElement(const pugi::xml_node& node, std::string_view name);
bool isTernoElement(const pugi::xml_node& node, std::string_view name);

}  // namespace exchange
