// The scheme that opens a port's value ("cups:", "tcp://"), taken in any
// letter case as a URI's scheme is: "CUPS:Q" names a queue, not a file.
#pragma once

#include <string_view>

namespace devices {

// Whether `value` begins with `scheme`, whatever the case of its letters.
bool hasScheme(std::string_view value, std::string_view scheme);

}  // namespace devices
