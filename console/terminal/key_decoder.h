// Turns what the terminal library reads (function key codes and wide
// characters, in batches of what was waiting together) into keys of the DOS
// shape: Alt+letter from ESC and the letter, a bare ESC as Esc, and the
// common xterm sequences the library leaves undecoded.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "console/terminal/key.h"

namespace console {

class KeyDecoder {
  public:
    // A character as get_wch returns it with OK.
    void feedCharacter(char32_t character);
    // A key code as get_wch returns it with KEY_CODE_YES.
    void feedKeyCode(int code);
    // Nothing more is waiting right now: an escape sequence cut short here
    // is what was typed.
    void endOfBatch();

    // The oldest decoded key not yet taken.
    std::optional<Key> next();

  private:
    void plainCharacter(char32_t character);
    void sequenceCharacter(char32_t character);
    void finishSequence(char32_t final);
    void flushSequence();

    // An escape sequence under way, from its ESC on.
    std::u32string sequence_;
    std::deque<Key> decoded_;
};

}  // namespace console
