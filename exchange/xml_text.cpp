#include "exchange/xml_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "console/terminal/cp437.h"
#include "console/terminal/utf8.h"

namespace exchange {

namespace {

constexpr std::array<std::pair<std::string_view, char>, 5> PredefinedEntities{{
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
}};

// The letters an entity's name may hold; any byte of a UTF-8 character
// beyond ASCII counts, as XML's names allow most of them.
bool isNameCharacter(char c, bool first) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_' ||
        byte == ':' || byte >= 0x80)
        return true;
    return !first && ((byte >= '0' && byte <= '9') || byte == '.' || byte == '-');
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The character of "#65" or "#x41"; none when it is no number.
std::optional<char32_t> referencedCharacter(std::string_view reference) {
    const bool hex = reference.starts_with("#x");
    const std::string_view digits = reference.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
    if (error != std::errc() || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return console::NotUtf8;
    return static_cast<char32_t>(code);
}

// The reference that follows an ampersand ("lt;", "#x41;", "lol9;"),
// expanded onto `expanded`; how many bytes it took, none when it is no
// reference and the ampersand stays as text. The look stops at the first
// byte that cannot be part of one, so no text is scanned twice over.
std::size_t expandReference(std::string_view after, XmlText& expanded) {
    const bool numeric = after.starts_with('#');
    std::size_t end = numeric ? (after.starts_with("#x") ? 2 : 1) : 0;
    while (end < after.size() &&
           (numeric ? isHexDigit(after[end]) : isNameCharacter(after[end], end == 0)))
        ++end;
    const std::string_view reference = after.substr(0, end);
    std::optional<char32_t> character;
    if (end == after.size() || after[end] != ';' || reference.empty() ||
        (numeric && !(character = referencedCharacter(reference)))) {
        expanded.text.push_back('&');
        return 0;
    }
    const auto known = std::find_if(PredefinedEntities.begin(), PredefinedEntities.end(),
                                    [&](const auto& entity) { return entity.first == reference; });
    if (character) {
        console::cp437::appendUtf8(expanded.text, *character);
    } else if (known != PredefinedEntities.end()) {
        expanded.text.push_back(known->second);
    } else {
        const std::string written = "&" + std::string(reference) + ";";
        if (expanded.undefinedEntity.empty()) expanded.undefinedEntity = written;
        expanded.text += written;
    }
    return end + 1;
}

}  // namespace

XmlText expandedText(std::string_view raw) {
    XmlText expanded;
    expanded.text.reserve(raw.size());
    std::size_t at = 0;
    while (at < raw.size()) {
        const std::size_t ampersand = std::min(raw.find('&', at), raw.size());
        expanded.text.append(raw.substr(at, ampersand - at));
        if (ampersand == raw.size()) break;
        at = ampersand + 1 + expandReference(raw.substr(ampersand + 1), expanded);
    }
    return expanded;
}

}  // namespace exchange
