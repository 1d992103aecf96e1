/*
 * Builds a hook that reads one key per call and turns Esc into a Failure.
 */
#include "console/give_up_at_esc.h"

#include <utility>

#include "console/terminal/key.h"

namespace console {

std::function<void()> giveUpAtEsc(Console& con, std::string operation) {
    // The console is held by reference, so it must outlive the hook.
    return [&con, operation = std::move(operation)] {
        if (con.readKey() == keys::Esc) throw Failure(operation, "given up at Esc");
    };
}

}  // namespace console
