// The turn hook of a wait whose caller keeps no keys of its own: a device
// that waits for its peer (a connect, a name, a CUPS step) holds no key
// rules, and asks the console, through this hook, whether the user has
// given the wait up.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"

namespace console {

// At every turn the keys typed meanwhile are read; Esc throws a Failure of
// `operation`, "given up at Esc", and any other key is passed over.
std::function<void()> giveUpAtEsc(Console& con, std::string operation);

}  // namespace console
