#include "library/editor_style.h"

#include "console/frame.h"
#include "devices/file_names.h"

namespace library {

namespace {

using console::LightGrey;
using console::Yellow;

constexpr std::string_view Square = "\xFE";
constexpr std::string_view HorizontalLine = "\xC4";

constexpr ScreenRun MainLabels[] = {
    {21, 49, Yellow, "F1 to Toggle Help"},
    {20, 49, Yellow, "F2 to Save"},
    {22, 49, LightGrey, Square, 17},
};

constexpr ScreenRun CreationLabels[] = {
    {5, 31, Yellow, "Edit Waypoint Library"}, {6, 29, Yellow, HorizontalLine, 25},
    {20, 49, Yellow, "Esc to Exit"},          {21, 49, Yellow, "F2 to Save"},
    {22, 49, Yellow, "F1 to Toggle Help"},    {23, 49, LightGrey, Square, 17},
};

}  // namespace

const EditorStyle MainEditor{
    devices::LibraryFileName, console::Blue, true, MainLabels, Yellow, 11, 11, false};

const EditorStyle CreationEditor{
    devices::CreatedLibraryFileName, console::Black, false, CreationLabels, LightGrey, 1, 1, true};

}  // namespace library
