// The screen an editor's save shows when it found its library changed by
// another program since it was loaded: that version is left in place, and
// the editor's own is named where it went.
#pragma once

#include <string>

#include "console/console.h"
#include "library/editor_style.h"

namespace library {

// `library` and `beside` as the screens name them ("GPSWPT.DAT",
// "GPSWPT.NEW"). The footer says where Esc leads: back to the editor after
// F2, on after the Esc that `leaving` says the save was for.
void drawChangedLibraryNotice(console::Console& con, const EditorStyle& style,
                              const std::string& library, const std::string& beside, bool leaving);

}  // namespace library
