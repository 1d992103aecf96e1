/*
 * Defines the two styles that make one editor serve two programs. The label arrays have static
 * storage, so the spans in the styles stay valid for the whole run.
 */
#include "library/editor_style.h"

#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"
#include "devices/files/file_names.h"

namespace library {

namespace {

using console::glyphText;
using console::HorizontalLine;
using console::LightGrey;
using console::Square;
using console::Yellow;

// The bar of 17 squares is as long as the longest label above it. Esc has no label here because
// the frame's footer names it.
constexpr console::ScreenPiece MainLabels[] = {
    {21, 49, Yellow, "F1 to Toggle Help"},
    {20, 49, Yellow, "F2 to Save"},
    {22, 49, LightGrey, glyphText<Square>, 17},
};

constexpr console::ScreenPiece CreationLabels[] = {
    {5, 31, Yellow, "Edit Waypoint Library"}, {6, 29, Yellow, glyphText<HorizontalLine>, 25},
    {20, 49, Yellow, "Esc to Exit"},          {21, 49, Yellow, "F2 to Save"},
    {22, 49, Yellow, "F1 to Toggle Help"},    {23, 49, LightGrey, glyphText<Square>, 17},
};

}  // namespace

// The values follow the field order of EditorStyle; the colour, row and column near the end are
// all plain ints, so a swap would still compile.
const EditorStyle MainEditor{devices::LibraryFileName,
                             console::LightBlue,
                             true,
                             MainLabels,
                             "Esc to Main Menu",
                             Yellow,
                             11,
                             11,
                             false};

// Without a frame no footer is drawn on the editor screen, so CreationLabels carries the Esc text
// as well.
const EditorStyle CreationEditor{devices::CreatedLibraryFileName,
                                 console::Black,
                                 false,
                                 CreationLabels,
                                 "Esc to Exit",
                                 LightGrey,
                                 1,
                                 1,
                                 true};

}  // namespace library
