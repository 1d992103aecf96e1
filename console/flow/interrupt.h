// Termination signals reach the program as a flag; the console's waits turn
// it into Interrupted, so the terminal is restored by the normal unwinding.
#pragma once

#include <atomic>

namespace console {

struct Interrupted {
    int signal;
};

// Set by the signal handlers, 0 while no signal has arrived.
std::atomic<int>& pendingSignal();

// Throws Interrupted when a termination signal has arrived.
void checkInterrupt();

}  // namespace console
