// Elements of a GPX document by namespace and local name, whatever prefix
// the file gives them: pugixml keeps names as written. The declarations in
// force are looked up level by level, each level's declarations gathered
// once, so that a file declaring a great many cannot make every look go
// through all of them.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace exchange {

inline constexpr const char* Gpx11Namespace = "http://www.topografix.com/GPX/1/1";
// Older programs still write GPX 1.0; its waypoints and routes are the same.
inline constexpr const char* Gpx10Namespace = "http://www.topografix.com/GPX/1/0";
// Our own elements in a waypoint's extensions.
inline constexpr const char* TernoNamespace = "urn:x-terno:gpx:1";
inline constexpr const char* TernoPrefix = "terno";

// The namespaces declared inside an element: its own declarations, then
// those around it.
class NamespaceScope {
  public:
    // Inside `element`, whose parent's scope is `outer` (none for the root).
    NamespaceScope(const pugi::xml_node& element, const NamespaceScope* outer);

    // The namespace `prefix` stands for ("" for the default); empty for none.
    std::string uriOf(const std::string& prefix) const;

  private:
    const NamespaceScope* outer_;
    std::unordered_map<std::string, std::string> declared_;
};

// The namespace an element's name is in, by the declarations on it and
// those of `outer`, the scope of its parent; empty for none.
std::string namespaceOf(const pugi::xml_node& element, const NamespaceScope* outer);
// The name without its prefix.
std::string_view localName(const pugi::xml_node& element);
bool isGpxNamespace(std::string_view uri);
// An element of GPX 1.1 or 1.0 named `name`, inside `outer`.
bool isGpxElement(const pugi::xml_node& node, const NamespaceScope& outer, std::string_view name);
bool isTernoElement(const pugi::xml_node& node, const NamespaceScope& outer, std::string_view name);

}  // namespace exchange
