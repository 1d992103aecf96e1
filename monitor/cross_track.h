// The cross-track error of RMB and XTE as a steering bar under a one-mile or
// half-mile scale on rows 20 to 22, and the staleness of that data.
#pragma once

#include <string_view>

#include "console/console.h"
#include "monitor/sentence_values.h"

namespace monitor {

// The magnitude read as d.dd: its 1st, 3rd and 4th characters as digits, 0
// for a character that is not a digit and for a missing one.
struct XteDigits {
    int xteUnits = 0;
    int xteTenths = 0;
    int xteHundredths = 0;
};
XteDigits readXteMagnitude(std::string_view xteMagnitude);

// The graphic and what it keeps between passes. The redraw starts it afresh:
// the graphic off and no staleness window begun.
class CrossTrack {
  public:
    // Runs after every RMB and XTE.
    void update(console::Console& con, const SentenceValues& values);

    // Rows 20 to 22 blank and the graphic off, until a valid cross-track
    // sentence with a destination draws the scale again.
    void erase(console::Console& con);

    // A BWC or BWR without a true bearing: rows 20 to 22 blank and the scale
    // held off until one with a bearing, while the bar goes on moving.
    void holdScale(console::Console& con);
    void releaseScale() { bearingMissing_ = false; }

    // The first step of every pass end: true when valid cross-track
    // sentences have stopped for much longer than they used to be apart.
    // The next pass starts without one.
    bool passEnded();

    // Consecutive cross-track sentences with a status other than "A", held
    // at 2: the DR marker of the area check.
    int invalidStatusCount() const { return invalidStatusCount_; }

  private:
    void blankRows(console::Console& con);

    // A valid cross-track sentence, or one without a destination, in this pass.
    bool xteInPass_ = false;
    // The tick row of the scale is on screen.
    bool scaleDrawn_ = false;
    // The bar is being updated.
    bool graphicActive_ = false;
    // The last BWC or BWR had no true bearing.
    bool bearingMissing_ = false;
    // The scale spans half a mile.
    bool halfScale_ = false;
    int invalidStatusCount_ = 0;
    // The passes of the current staleness window, and the passes without per
    // pass with at the end of the last one (0 until a window has ended).
    int passesWithXte_ = 0;
    int passesWithoutXte_ = 0;
    int xteGapRatio_ = 0;
};

}  // namespace monitor
