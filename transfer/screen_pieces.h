// Fixed pieces of the transfer screens as data: a text or a run of one
// character, across or down, on the blue background.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"

namespace transfer {

struct ScreenPiece {
    int row;
    int column;
    int foreground;
    std::string_view text;
    int count = 1;  // copies of `text`, side by side or one below the other
    bool downwards = false;
};

void drawPieces(console::Console& con, std::span<const ScreenPiece> pieces);

}  // namespace transfer
