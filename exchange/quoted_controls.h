// Text of a file as terno-gpx shows it on the terminal: a name holding
// ESC ] 0 ; ... BEL would retitle the terminal and ESC [ 2 J clear it, so
// every control character is shown as an escape instead, as careful tools
// show them.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// `text` with each C0 control and DEL as \x1b, each C1 control as \u009b and
// each byte that is not UTF-8 as \xff; the rest as it is.
std::string quotedControls(std::string_view text);

}  // namespace exchange
