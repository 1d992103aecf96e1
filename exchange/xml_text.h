// Character data and attribute values of a GPX file with XML's escapes
// expanded here, not by pugixml, so that an entity reference is seen for
// what it is: terno-gpx reads no DTD, so an entity of a file's own (&lol9;,
// &xxe;) is never expanded nor fetched, and a name holding one is refused
// rather than taken as the text "&lol9;".
#pragma once

#include <string>
#include <string_view>

namespace exchange {

struct XmlText {
    std::string text;
    // The first entity reference that is not one of XML's own five, as
    // written ("&lol9;"); it stays in `text` as written. Empty when none.
    std::string undefinedEntity;
};

// `raw` with &amp; &lt; &gt; &quot; &apos; and character references
// expanded; a character reference to no character gives U+FFFD. An
// ampersand that starts no reference stays as it is.
XmlText expandedText(std::string_view raw);

}  // namespace exchange
