// The one loop that waits for something until a deadline. The program
// sleeps only in the console's wait, so a device that waits (for a modem
// line, a connect, a name, characters, room, a CUPS step) waits there in
// slices: keys, events and the other ports go on meanwhile, and between
// slices the caller's turn hook sees its own keys.
#pragma once

#include <chrono>
#include <functional>

#include "console/console.h"

namespace devices {

// Runs at every turn of a wait; it may throw to abandon the wait.
using TurnHook = std::function<void()>;

// Waits until `ready` says so or `deadline` passes. Each turn asks `ready`,
// then runs `turn` when there is one and asks `ready` again, then sleeps in
// the console's wait for `slice` at most, never past the deadline. True
// when ready, false at the deadline; without `ready`, the wait is for the
// deadline alone. The wait runs a copy of `turn`, so that the hook may be
// replaced where it is kept while it runs.
bool waitUntil(console::Console& con, std::chrono::steady_clock::time_point deadline,
               std::chrono::milliseconds slice, const std::function<bool()>& ready,
               TurnHook turn = {});

}  // namespace devices
