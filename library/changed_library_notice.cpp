/*
 * Builds one five-line text and draws it in either of two layouts, chosen by the style's framed
 * flag. The plain layout clears the screen and leaves placing the lines to drawPlainMessage, while
 * the framed one gives each line its own row and column.
 */
#include "library/changed_library_notice.h"

#include <vector>

#include "console/message_screen.h"
#include "console/terminal/palette.h"

namespace library {

namespace {

// Where terno's own error screens put their lines, inside the frame.
constexpr int FramedColumn = 21;
constexpr int FirstRow = 11;
// Under the lines, as terno-create's messages have it.
constexpr int PlainFooterRow = 17;
constexpr const char* BackToEditor = "Esc to Previous Screen";

std::vector<std::string> noticeTexts(const std::string& library, const std::string& beside) {
    return {
        library + " was changed by another program",
        "since the editor loaded it; it is left as it is.",
        "",
        "The edited waypoints are saved as " + beside + ",",
        "and the editor's later saves go there too.",
    };
}

}  // namespace

void drawChangedLibraryNotice(console::Console& con, const EditorStyle& style,
                              const std::string& library, const std::string& beside, bool leaving) {
    const std::vector<std::string> texts = noticeTexts(library, beside);
    const std::string_view footer = leaving ? style.leavingFooter : BackToEditor;
    con.setColour(console::Yellow, style.background);
    if (!style.framed) {
        con.clearScreen();
        console::drawPlainMessage(con, texts, footer, PlainFooterRow);
        return;
    }
    // Rows count up from FirstRow, so the five texts take rows 11 to 15. The empty text is pushed
    // like the others and uses up row 13, which keeps the gap between the two sentences.
    std::vector<console::MessageLine> lines;
    int row = FirstRow;
    for (const std::string& text : texts) lines.push_back({row++, FramedColumn, text});
    console::drawFramedMessage(con, false, footer, lines);
}

}  // namespace library
