// Fixed pieces of a screen as data, and the one way to draw a table of them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/console.h"

namespace console {

// A piece's colours: its foreground, on the background the table is drawn
// on unless it names one of its own.
struct PieceColour {
    constexpr PieceColour(int foreground) : foreground(foreground) {}
    constexpr PieceColour(int foreground, int background)
        : foreground(foreground), background(background) {}
    int foreground;
    std::optional<int> background;
};

enum class Repeat { Across, Down };

// `text` at (row, column), `count` times: side by side, or once on each of
// `count` rows.
struct ScreenPiece {
    int row;
    int column;
    PieceColour colour;
    std::string_view text;
    int count = 1;
    Repeat repeat = Repeat::Across;

    // The colour its cells get when drawn on `background`.
    Colour colourOn(int background) const;
};

// In table order; the colour is left at that of the last piece.
void drawPieces(Console& con, std::span<const ScreenPiece> pieces, int background);

}  // namespace console
