#include "exchange/xml_names.h"

#include "exchange/xml_text.h"

namespace exchange {

std::string namespaceOf(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    const std::string declaration =
        colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
    for (pugi::xml_node at = element; at.type() == pugi::node_element; at = at.parent())
        if (const pugi::xml_attribute uri = at.attribute(declaration.c_str()))
            return expandedText(uri.value()).text;
    return "";
}

std::string_view localName(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isGpxNamespace(std::string_view uri) {
    return uri == Gpx11Namespace || uri == Gpx10Namespace;
}

bool isGpxElement(const pugi::xml_node& node, std::string_view name) {
    return node.type() == pugi::node_element && localName(node) == name &&
           isGpxNamespace(namespaceOf(node));
}

bool isTernoElement(const pugi::xml_node& node, std::string_view name) {
    return node.type() == pugi::node_element && localName(node) == name &&
           namespaceOf(node) == TernoNamespace;
}

}  // namespace exchange
