#include "console/terminal/key_decoder.h"

#include <array>

#include "console/terminal/near_letters.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace console {

namespace {

constexpr char32_t Escape = 27;
// Longer than any key sequence a terminal sends.
constexpr std::size_t LongestSequence = 16;

// PC scan codes of Alt+A to Alt+Z.
constexpr std::array<std::uint8_t, 26> AltLetterScans = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

constexpr std::uint8_t BackTabScan = 15;
constexpr std::uint8_t F1Scan = 59;
constexpr std::uint8_t KeypadCentreScan = 76;

bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Call only after isLetter, as the table index has to stay within 0 to 25. 'F' becomes 'f', index
// 5, scan code 33, which is keys::AltF.
Key altLetter(char32_t c) {
    const char32_t lower = (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
    return Key::extended(AltLetterScans[lower - U'a']);
}

// Scan codes run on from 59 for F1 to 68 for F10, so n has to be 1 to 10, as it is for the callers
// here.
Key functionKey(int n) {
    return Key::extended(static_cast<std::uint8_t>(F1Scan + n - 1));
}

// The final letters shared by CSI and SS3 sequences.
std::optional<Key> finalLetterKey(char32_t final) {
    switch (final) {
        case U'A':
            return keys::Up;
        case U'B':
            return keys::Down;
        case U'C':
            return keys::Right;
        case U'D':
            return keys::Left;
        case U'H':
            return keys::Home;
        case U'F':
            return keys::End;
        case U'P':
            return keys::F1;
        case U'Q':
            return keys::F2;
        case U'R':
            return keys::F3;
        case U'S':
            return functionKey(4);
        default:
            return std::nullopt;
    }
}

// The key of "ESC [ n ~" (vt220 style editing and function keys).
std::optional<Key> tildeKey(int n) {
    switch (n) {
        case 1:
        case 7:
            return keys::Home;
        case 2:
            return keys::Ins;
        case 3:
            return keys::Del;
        case 4:
        case 8:
            return keys::End;
        case 5:
            return keys::PgUp;
        case 6:
            return keys::PgDn;
        default:
            break;
    }
    // The numbering skips 16, so the offset changes: 15 is F5 and 17 is F6.
    if (n >= 11 && n <= 15) return functionKey(n - 10);
    if (n >= 17 && n <= 21) return functionKey(n - 11);
    return std::nullopt;
}

// The first parameter of a CSI sequence; -1 when it has none, -2 when it is
// not a plain number (private sequences, reports).
int firstParameter(std::u32string_view parameters) {
    // An empty first parameter is kept apart from 0, because finishSequence treats it like 1.
    if (parameters.empty() || parameters.front() == U';') return -1;
    int n = 0;
    for (char32_t c : parameters) {
        if (c == U';') break;
        // Testing n before it grows bounds it at 9999, so a long run of digits can't overflow.
        if (c < U'0' || c > U'9' || n > 999) return -2;
        n = n * 10 + static_cast<int>(c - U'0');
    }
    return n;
}

}  // namespace

void KeyDecoder::feedCharacter(char32_t character) {
    if (!sequence_.empty())
        sequenceCharacter(character);
    else if (character == Escape)
        sequence_.push_back(Escape);
    else
        plainCharacter(character);
}

void KeyDecoder::plainCharacter(char32_t c) {
    if (c == U'\r' || c == U'\n') {
        decoded_.push_back(keys::Enter);
    } else if (c == 8 || c == 127) {
        decoded_.push_back(keys::Backspace);
    } else if (c == 0) {
        // Ctrl+Space: not a key the program knows, and a 0 would read as
        // the start of an extended key.
    } else if (c < 32) {
        // Control characters are keys: Ctrl+S is 19, Ctrl+C is 3.
        decoded_.push_back(Key::character(static_cast<std::uint8_t>(c)));
    } else if (auto code = cp437::nearestCode(c)) {
        // A letter the page lacks is typed as its plain letter; a character
        // with none is no key, as the screens take no key for it.
        decoded_.push_back(Key::character(*code));
    }
}

void KeyDecoder::sequenceCharacter(char32_t c) {
    if (sequence_.size() == 1) {
        // Tested before isLetter, since O is a letter too: whether this is Alt+O depends on the
        // next character.
        if (c == U'[' || c == U'O') {
            sequence_.push_back(c);
        } else if (isLetter(c)) {
            decoded_.push_back(altLetter(c));
            sequence_.clear();
        } else if (c == Escape) {
            // The first ESC was a key press of its own. sequence_ stays as it is and now stands
            // for the second ESC, which may start a sequence.
            decoded_.push_back(keys::Esc);
        } else {
            // ESC and then "5", for example, gives two keys: Esc and '5'.
            decoded_.push_back(keys::Esc);
            sequence_.clear();
            plainCharacter(c);
        }
        return;
    }
    if (sequence_[1] == U'O') {
        // ESC O is Alt+O unless a keypad letter completes it.
        sequence_.clear();
        if (auto key = finalLetterKey(c)) {
            decoded_.push_back(*key);
        } else {
            decoded_.push_back(keys::AltO);
            // Goes back through feedCharacter so that an ESC here starts a new sequence. sequence_
            // is already empty, or the call would return to this branch.
            feedCharacter(c);
        }
        return;
    }
    // Linux console F1-F5: ESC [ [ A to E.
    if (sequence_.size() == 2 && c == U'[') {
        sequence_.push_back(c);
        return;
    }
    // Parameters are stored only from 0x20 to 0x3F, so a '[' in third place can only come from the
    // step above.
    if (sequence_.size() == 3 && sequence_[2] == U'[') {
        // 'C' gives F3. Any other final character drops the sequence without a key.
        if (c >= U'A' && c <= U'E') decoded_.push_back(functionKey(static_cast<int>(c - U'A') + 1));
        sequence_.clear();
        return;
    }
    if (c >= 0x20 && c <= 0x3F) {
        // A runaway sequence is swallowed up to its final byte.
        if (sequence_.size() < LongestSequence) sequence_.push_back(c);
    } else if (c >= 0x40 && c <= 0x7E) {
        // finishSequence reads sequence_, so the clearing has to wait until it returns.
        finishSequence(c);
        sequence_.clear();
    } else {
        // Broken off by a control character: the sequence is lost, the
        // character stands.
        sequence_.clear();
        feedCharacter(c);
    }
}

void KeyDecoder::finishSequence(char32_t final) {
    // Skips ESC and '['. For "ESC [ 1 ; 5 A" this leaves "1;5", so first is 1 and the final A
    // gives Up.
    const int first = firstParameter(std::u32string_view(sequence_).substr(2));
    std::optional<Key> key;
    if (final == U'~') {
        // tildeKey has no entry for -1 or -2, so missing or malformed numbers give no key.
        key = tildeKey(first);
    } else if (final == U'Z') {
        key = Key::extended(BackTabScan);
    } else if (first == -1 || first == 1) {
        // Modifiers (";5" and the like) are ignored: Ctrl+Up is Up.
        key = finalLetterKey(final);
    }
    // Unknown sequences vanish whole instead of leaking their characters as typed keys.
    if (key) decoded_.push_back(*key);
}

// Settles the three beginnings that can also be typed by hand. Any longer unfinished sequence is
// dropped without a key.
void KeyDecoder::flushSequence() {
    if (sequence_ == U"\x1B") {
        decoded_.push_back(keys::Esc);
    } else if (sequence_ == U"\x1BO") {
        decoded_.push_back(keys::AltO);
    } else if (sequence_ == U"\x1B[") {
        decoded_.push_back(keys::Esc);
        decoded_.push_back(Key::character('['));
    }
    sequence_.clear();
}

void KeyDecoder::feedKeyCode(int code) {
    // Pending input was typed before this key, so its keys have to be queued first.
    flushSequence();
    if (code >= KEY_F(1) && code <= KEY_F(10)) {
        decoded_.push_back(functionKey(code - KEY_F0));
        return;
    }
    switch (code) {
        case KEY_UP:
            decoded_.push_back(keys::Up);
            break;
        case KEY_DOWN:
            decoded_.push_back(keys::Down);
            break;
        case KEY_LEFT:
            decoded_.push_back(keys::Left);
            break;
        case KEY_RIGHT:
            decoded_.push_back(keys::Right);
            break;
        case KEY_HOME:
        // The keypad's corner keys share the meaning of the editing keys: A1 is Home, C1 End, A3
        // PgUp and C3 PgDn.
        case KEY_A1:
            decoded_.push_back(keys::Home);
            break;
        case KEY_END:
        case KEY_C1:
            decoded_.push_back(keys::End);
            break;
        case KEY_PPAGE:
        case KEY_A3:
            decoded_.push_back(keys::PgUp);
            break;
        case KEY_NPAGE:
        case KEY_C3:
            decoded_.push_back(keys::PgDn);
            break;
        case KEY_B2:
            decoded_.push_back(Key::extended(KeypadCentreScan));
            break;
        case KEY_IC:
            decoded_.push_back(keys::Ins);
            break;
        case KEY_DC:
            decoded_.push_back(keys::Del);
            break;
        case KEY_BTAB:
            decoded_.push_back(Key::extended(BackTabScan));
            break;
        case KEY_ENTER:
            decoded_.push_back(keys::Enter);
            break;
        case KEY_BACKSPACE:
            decoded_.push_back(keys::Backspace);
            break;
        // Other codes, KEY_RESIZE among them, give no key.
        default:
            break;
    }
}

void KeyDecoder::endOfBatch() {
    flushSequence();
}

std::optional<Key> KeyDecoder::next() {
    if (decoded_.empty()) return std::nullopt;
    Key key = decoded_.front();
    decoded_.pop_front();
    return key;
}

}  // namespace console
