/*
 * Holds one process-wide signal number; checking never clears it, so later checks throw again.
 */
#include "console/flow/interrupt.h"

namespace console {

std::atomic<int>& pendingSignal() {
    static std::atomic<int> signal{0};
    return signal;
}

void checkInterrupt() {
    if (int signal = pendingSignal().load(); signal != 0) throw Interrupted{signal};
}

}  // namespace console
