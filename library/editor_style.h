// What tells the library editor of terno from that of terno-create: the
// file, the background, the frame, the labels and the way out. Both editors
// are the same code run with one of these.
#pragma once

#include <span>
#include <string_view>

#include "console/screen_piece.h"

namespace library {

struct EditorStyle {
    // As the library is opened: "gpswpt.dat".
    std::string_view fileName;
    int background;
    // The standard frame with "Esc to Main Menu" as its footer.
    bool framed;
    // Drawn after the help lines on the editor's background: the key labels,
    // their bar and any title.
    std::span<const console::ScreenPiece> labels;
    // Where Esc leads, as the frame's footer and the editor's own message
    // screens name it: "Esc to Main Menu".
    std::string_view leavingFooter;
    // Esc: the colour set before the save, where the cursor is put after
    // it, and whether the screen is cleared then.
    int leavingForeground;
    int leavingRow;
    int leavingColumn;
    bool clearOnLeaving;
};

// terno's editor of GPSWPT.DAT, inside the standard frame on blue.
extern const EditorStyle MainEditor;
// terno-create's editor of GPSBAK.DAT, on black and without a frame.
extern const EditorStyle CreationEditor;

}  // namespace library
