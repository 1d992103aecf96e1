/*
 * Draws a table of fixed pieces in its own order, which decides what remains where two of them
 * overlap.
 */
#include "transfer/screen_pieces.h"

#include <string>

#include "console/frame.h"

namespace transfer {

void drawPieces(console::Console& con, std::span<const ScreenPiece> pieces) {
    for (const ScreenPiece& piece : pieces) {
        if (piece.downwards) {
            // A count of 7 from row 10 fills rows 10 to 16.
            for (int row = piece.row; row < piece.row + piece.count; ++row)
                con.printAt(row, piece.column, piece.foreground, console::Blue, piece.text);
            continue;
        }
        std::string text;
        for (int i = 0; i < piece.count; ++i) text += piece.text;
        con.printAt(piece.row, piece.column, piece.foreground, console::Blue, text);
    }
    // Each piece brings its own foreground, so one known colour is set for the writes that follow.
    con.setColour(console::Yellow, console::Blue);
}

}  // namespace transfer
