// The monitor screen: the indicator bar, the labels and frames of both
// modes, the activity bar and the right band that every pass repaints.
#pragma once

#include "console/console.h"
#include "monitor/monitor_mode.h"

namespace monitor {

// Everything the redraw draws after the standard frame. F3 is switched off
// in navigation mode and given `logHandler` and switched on in GPS mode.
void drawMonitorScreen(console::Console& con, MonitorMode mode,
                       const console::Events::Handler& logHandler);

// The bar on row 5. The redraw starts it afresh, on its ground.
class ActivityBar {
  public:
    // Advances the bar by a pass's display updates; once it reaches the end
    // of its ground it starts again.
    void advance(console::Console& con, int updates);

  private:
    int activityCount_ = -1;
};

// Restores the grey band right of the value areas and its shadow.
void repaintRightBand(console::Console& con);

}  // namespace monitor
