// Every key the program can be given: what the terminal's key decoder
// makes of a keyboard, and a few codes no keyboard sends.
#pragma once

#include <cstdint>
#include <vector>

#include "console/terminal/key.h"

namespace fault_tests {

inline std::vector<console::Key> keyAlphabet() {
    namespace keys = console::keys;
    using console::Key;
    std::vector<Key> all;
    for (int c = 32; c <= 126; ++c) all.push_back(Key::character(static_cast<std::uint8_t>(c)));
    for (Key key : {keys::Backspace, keys::Tab, keys::Enter, keys::CtrlS, keys::Esc, keys::Home,
                    keys::Up, keys::PgUp, keys::Left, keys::Right, keys::End, keys::Down,
                    keys::PgDn, keys::Ins, keys::Del})
        all.push_back(key);
    // F1 to F10.
    for (int scan = 59; scan <= 68; ++scan)
        all.push_back(Key::extended(static_cast<std::uint8_t>(scan)));
    // Alt+A to Alt+Z, by their PC scan codes.
    for (int scan : {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44})
        all.push_back(Key::extended(static_cast<std::uint8_t>(scan)));
    // Shift+Tab and the keypad's centre.
    all.push_back(Key::extended(15));
    all.push_back(Key::extended(76));
    // Control characters (Ctrl+C, Ctrl+Z) and characters beyond ASCII.
    for (int c : {1, 3, 26, 31, 127, 128, 176, 255})
        all.push_back(Key::character(static_cast<std::uint8_t>(c)));
    // Scan codes of keys the program has no name for, F11 and F12 among them.
    for (int scan : {0, 1, 133, 134, 200, 255})
        all.push_back(Key::extended(static_cast<std::uint8_t>(scan)));
    return all;
}

}  // namespace fault_tests
