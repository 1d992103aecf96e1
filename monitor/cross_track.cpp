#include "monitor/cross_track.h"

#include <cstdint>
#include <string>

#include "console/frame.h"

namespace monitor {

using console::Blue;
using console::Yellow;

void updateCrossTrack(console::Console& con, MonitorState& state, const SentenceValues& values) {
    ++state.xteInPass;
    if (state.xteCount < 4) ++state.xteCount;
    if (values.destinationId.empty()) return;
    if (values.xteStatus != "A") {
        if (state.invalidStatusCount < 2) ++state.invalidStatusCount;
        state.xteInPass = 0;
        for (int row = 20; row <= 22; ++row)
            con.printAt(row, 20, Yellow, Blue, std::string(45, ' '));
        state.graphicActive = 0;
        state.scaleDrawn = 0;
        return;
    }
    state.invalidStatusCount = 0;
    // Valid data with a destination: this is where the steering graphic
    // takes over.
}

bool crossTrackStale(MonitorState& state) {
    state.passesWithXte = static_cast<std::int16_t>(state.passesWithXte + state.xteInPass);
    if (state.xteInPass == 0 && state.passesWithoutXte < INT16_MAX) ++state.passesWithoutXte;
    if (state.passesWithXte > 1) {
        state.xteGapRatio = static_cast<std::int16_t>(state.passesWithoutXte / state.passesWithXte);
        state.passesWithXte = 0;
        state.passesWithoutXte = 0;
    }
    return state.xteGapRatio > 0 && 20 * state.xteGapRatio < state.passesWithoutXte;
}

}  // namespace monitor
