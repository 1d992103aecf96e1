// A printout as a queue with a driver takes it: plain UTF-8 text. The paper
// the printers form is code page 437 with the codes a line printer obeys;
// a driver's text filter knows neither, and would print the page's glyphs
// and the printer's codes as something else. Here each code becomes the
// glyph the screen shows for it, and the codes meant for the printer go.
#pragma once

#include <string>
#include <string_view>

namespace devices {

// `paper` as UTF-8 text: lines end in LF alone, a form feed still starts a
// new page (a text filter takes it so), the cancel that drops what a
// printer still holds is left out, and every other code is its glyph on
// the screen.
std::string printoutText(std::string_view paper);

}  // namespace devices
