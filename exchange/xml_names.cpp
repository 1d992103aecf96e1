/*
 * Finds the namespace of an element and compares it, with the local name, to those of GPX and
 * TERNO. An element's own declarations are read straight from its attributes; only when none fits
 * does the search climb the chain of scopes, from the parent outwards. Each scope points to the
 * one around it without owning it, so outer scopes must outlive inner ones.
 */
#include "exchange/xml_names.h"

#include <optional>

#include "exchange/xml_text.h"

namespace exchange {

namespace {

constexpr std::string_view Declaration = "xmlns";

std::string_view prefixOf(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// The prefix an attribute declares ("" for the default namespace); none
// when it declares none.
std::optional<std::string_view> declaredPrefix(const pugi::xml_attribute& attribute) {
    const std::string_view name = attribute.name();
    if (name == Declaration) return std::string_view();
    // "xmlns:gpx" gives "gpx"; "xmlns:" with nothing after the colon and "xmlnsfoo" declare no
    // prefix.
    if (name.starts_with(Declaration) && name.size() > Declaration.size() + 1 &&
        name[Declaration.size()] == ':')
        return name.substr(Declaration.size() + 1);
    return std::nullopt;
}

}  // namespace

NamespaceScope::NamespaceScope(const pugi::xml_node& element, const NamespaceScope* outer)
    : outer_(outer) {
    // Values are expanded before they are stored, so a URI written with escapes still compares
    // equal. If a prefix is declared twice, the first counts, as in `namespaceOf`.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (const auto prefix = declaredPrefix(attribute))
            declared_.emplace(std::string(*prefix), expandedText(attribute.value()).text);
}

std::string NamespaceScope::uriOf(const std::string& prefix) const {
    // The innermost declaration wins, even an empty one: xmlns="" ends the search and puts
    // unprefixed names in no namespace.
    for (const NamespaceScope* scope = this; scope; scope = scope->outer_)
        if (const auto found = scope->declared_.find(prefix); found != scope->declared_.end())
            return found->second;
    return "";
}

std::string namespaceOf(const pugi::xml_node& element, const NamespaceScope* outer) {
    const std::string_view prefix = prefixOf(element);
    // An attribute that declares nothing gives no prefix at all, which differs from the empty
    // prefix, so an ordinary attribute is not mistaken for the default namespace.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (declaredPrefix(attribute) == prefix) return expandedText(attribute.value()).text;
    return outer ? outer->uriOf(std::string(prefix)) : "";
}

std::string_view localName(const pugi::xml_node& element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isGpxNamespace(std::string_view uri) {
    return uri == Gpx11Namespace || uri == Gpx10Namespace;
}

bool isGpxElement(const pugi::xml_node& node, const NamespaceScope& outer, std::string_view name) {
    return node.type() == pugi::node_element && localName(node) == name &&
           isGpxNamespace(namespaceOf(node, &outer));
}

bool isTernoElement(const pugi::xml_node& node, const NamespaceScope& outer,
                    std::string_view name) {
    return node.type() == pugi::node_element && localName(node) == name &&
           namespaceOf(node, &outer) == TernoNamespace;
}

}  // namespace exchange
