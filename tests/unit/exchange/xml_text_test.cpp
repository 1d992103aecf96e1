// XML's escapes as terno-gpx expands them: its own five and character
// references; any other entity reference is left as written and named; an
// ampersand that starts no reference is text.
#include "exchange/xml_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace exchange {
namespace {

struct ExpansionCase {
    const char* raw;
    const char* text;
    const char* undefinedEntity;
};

void PrintTo(const ExpansionCase& c, std::ostream* out) {
    *out << c.raw;
}

class ExpandedText : public testing::TestWithParam<ExpansionCase> {};

TEST_P(ExpandedText, ExpandsOnlyWhatXmlDefines) {
    const XmlText expanded = expandedText(GetParam().raw);
    EXPECT_EQ(expanded.text, GetParam().text);
    EXPECT_EQ(expanded.undefinedEntity, GetParam().undefinedEntity);
}

INSTANTIATE_TEST_SUITE_P(References, ExpandedText,
                         testing::Values(ExpansionCase{"&amp;&lt;&gt;&quot;&apos;", "&<>\"'", ""},
                                         ExpansionCase{"&#65;&#x42;&#x20AC;", "AB€", ""},
                                         ExpansionCase{"&#0;&#x110000;&#xD800;&#99999999999;",
                                                       "\uFFFD\uFFFD\uFFFD\uFFFD", ""},
                                         ExpansionCase{"AT&T & &; &#; &#x; &#12a; &&amp;",
                                                       "AT&T & &; &#; &#x; &#12a; &&", ""},
                                         ExpansionCase{"&lol9; &xxe;", "&lol9; &xxe;", "&lol9;"},
                                         ExpansionCase{"&amp;lol9;", "&lol9;", ""},
                                         ExpansionCase{"Île &Île;", "Île &Île;", "&Île;"}));

}  // namespace
}  // namespace exchange
