/*
 * Draws tables of screen pieces, resolving each piece's background against the one the caller
 * passes.
 */
#include "console/screen_piece.h"

#include <string>

namespace console {

// Masking to four bits matches Screen::setColour, so the result can be compared with a stored
// cell's colour.
Colour ScreenPiece::colourOn(int background) const {
    return {static_cast<std::uint8_t>(colour.foreground & 15),
            static_cast<std::uint8_t>(colour.background.value_or(background) & 15)};
}

void drawPieces(Console& con, std::span<const ScreenPiece> pieces, int background) {
    for (const ScreenPiece& piece : pieces) {
        const int pieceBackground = piece.colour.background.value_or(background);
        // Row 6 with count 14 covers rows 6 to 19.
        if (piece.repeat == Repeat::Down) {
            for (int row = piece.row; row < piece.row + piece.count; ++row)
                con.printAt(row, piece.column, piece.colour.foreground, pieceBackground,
                            piece.text);
            continue;
        }
        // Copies are joined first, so the whole run goes out in one print.
        std::string text;
        for (int i = 0; i < piece.count; ++i) text += piece.text;
        con.printAt(piece.row, piece.column, piece.colour.foreground, pieceBackground, text);
    }
}

}  // namespace console
