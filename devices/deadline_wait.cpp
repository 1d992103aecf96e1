#include "devices/deadline_wait.h"

#include <algorithm>

namespace devices {

bool waitUntil(console::Console& con, std::chrono::steady_clock::time_point deadline,
               std::chrono::milliseconds slice, const std::function<bool()>& ready, TurnHook turn) {
    using std::chrono::milliseconds;
    for (;;) {
        if (ready && ready()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        if (turn) {
            turn();
            // The hook's own key read may have taken in what was awaited.
            if (ready && ready()) return true;
        }
        // Rounded up, so that the turn that wakes finds the deadline passed.
        const auto left = std::chrono::ceil<milliseconds>(deadline - now);
        con.waitForInput(std::clamp(left, milliseconds(1), slice));
    }
}

}  // namespace devices
