/*
 * Feeds scripted terminal input to a KeyDecoder and compares the DOS keys that come out, in order.
 * Input is a list of characters, curses key codes and batch ends; decode() plays it into a new
 * decoder, closes the batch and drains the keys, and expectCases() does that for a table of named
 * cases. The batch end matters most: an ESC may be a key alone, the start of Alt with a letter or
 * the start of a sequence, and only the end of the batch settles an unfinished one.
 */
#include "console/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

namespace console {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup in
// Key's own namespace. The cast to int prints the code as a number, not as a raw character.
void PrintTo(const Key& key, std::ostream* out) {
    *out << (key.isExtended() ? "extended " : key.isEmpty() ? "none " : "code ") << int(key.code());
}

namespace {

// Keeps a key code apart from a character of the same number: KEY_UP is 259, which as a char32_t
// would be a letter.
struct Code {
    int value;
};
// Ends a batch in the middle of a case: ESC, batch end, o gives Esc and o, where ESC o gives
// Alt+O.
struct BatchEnd {};
using Input = std::variant<char32_t, Code, BatchEnd>;

constexpr char32_t Esc = 27;

// An empty `keys` means that the input must be swallowed without a trace.
struct Case {
    const char* name;
    std::vector<Input> inputs;  // a batch end follows the last input
    std::vector<Key> keys;
};

Key ch(char c) {
    return Key::character(static_cast<std::uint8_t>(c));
}

// Each character of `text` as one input.
std::vector<Input> typed(std::u32string_view text) {
    // A zero character can't come this way, since a view made from a literal stops at its
    // terminator; the Ctrl+Space case therefore lists char32_t{0} itself.
    return std::vector<Input>(text.begin(), text.end());
}

// Each call has its own decoder, so a sequence left half read can't leak into the next case.
std::vector<Key> decode(const std::vector<Input>& inputs) {
    KeyDecoder decoder;
    for (const auto& input : inputs) {
        if (auto c = std::get_if<char32_t>(&input))
            decoder.feedCharacter(*c);
        else if (auto code = std::get_if<Code>(&input))
            decoder.feedKeyCode(code->value);
        else
            decoder.endOfBatch();
    }
    // Without this an ESC at the end of the input could still be held back, waiting for what
    // follows it.
    decoder.endOfBatch();
    std::vector<Key> keys;
    while (auto key = decoder.next()) keys.push_back(*key);
    return keys;
}

void expectCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // Names the case in a failure; EXPECT_EQ then lets the rest of the table run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.inputs), c.keys);
    }
}

TEST(KeyDecoder, CursesKeyCodesBecomeDosKeys) {
    expectCases({
        {"Up", {Code{KEY_UP}}, {keys::Up}},
        {"Down", {Code{KEY_DOWN}}, {keys::Down}},
        {"Left", {Code{KEY_LEFT}}, {keys::Left}},
        {"Right", {Code{KEY_RIGHT}}, {keys::Right}},
        {"Home", {Code{KEY_HOME}}, {keys::Home}},
        {"End", {Code{KEY_END}}, {keys::End}},
        {"PgUp", {Code{KEY_PPAGE}}, {keys::PgUp}},
        {"PgDn", {Code{KEY_NPAGE}}, {keys::PgDn}},
        {"Ins", {Code{KEY_IC}}, {keys::Ins}},
        {"Del", {Code{KEY_DC}}, {keys::Del}},
        {"keypad corners",
         {Code{KEY_A1}, Code{KEY_A3}, Code{KEY_C1}, Code{KEY_C3}},
         {keys::Home, keys::PgUp, keys::End, keys::PgDn}},
        {"F1", {Code{KEY_F(1)}}, {keys::F1}},
        {"F2 F3 F7",
         {Code{KEY_F(2)}, Code{KEY_F(3)}, Code{KEY_F(7)}},
         {keys::F2, keys::F3, keys::F7}},
        {"F10", {Code{KEY_F(10)}}, {keys::F10}},
        {"keypad Enter", {Code{KEY_ENTER}}, {keys::Enter}},
        {"Backspace key", {Code{KEY_BACKSPACE}}, {keys::Backspace}},
        {"Shift+Tab", {Code{KEY_BTAB}}, {Key::extended(15)}},
        {"unknown codes are dropped", {Code{KEY_F(11)}, Code{KEY_MOUSE}, Code{KEY_SHOME}}, {}},
    });
}

TEST(KeyDecoder, CharactersBecomeTheirCodes) {
    expectCases({
        {"printable ASCII", typed(U"aZ 9~"), {ch('a'), ch('Z'), ch(' '), ch('9'), ch('~')}},
        {"Enter as CR or LF", typed(U"\r\n"), {keys::Enter, keys::Enter}},
        {"Backspace as DEL or BS", typed(U"\x7F\x08"), {keys::Backspace, keys::Backspace}},
        {"Tab", typed(U"\t"), {keys::Tab}},
        {"Ctrl+S is one character", typed(U"\x13"), {keys::CtrlS}},
        {"Ctrl+C is a character", typed(U"\x03"), {ch(3)}},
        {"Ctrl+Space is dropped", {char32_t{0}}, {}},
        {"accented letter", {U'\u00E9'}, {Key::character(130)}},
        {"degree sign", {U'\u00B0'}, {Key::character(248)}},
        {"a letter the page lacks is its plain letter",
         typed(U"ńŁșĞ"),
         {ch('n'), ch('L'), ch('s'), ch('G')}},
        {"a letter the page has stays itself",
         typed(U"ÄÿÑ"),
         {Key::character(142), Key::character(152), Key::character(165)}},
        {"outside the code page", {U'\u20AC', U'\u4E00'}, {}},
        {"a letter without a plain one", typed(U"ŋÞ"), {}},
    });
}

// ESC O and ESC [ also open sequences. Cut off there, the first is Alt+O, but the second falls
// apart into Esc and [, as no letter is involved.
TEST(KeyDecoder, EscapeAloneOrWithALetter) {
    expectCases({
        {"bare ESC at the batch end", {Esc}, {keys::Esc}},
        {"ESC o is Alt+O", {Esc, U'o'}, {keys::AltO}},
        {"ESC O at the batch end is Alt+O", {Esc, U'O'}, {keys::AltO}},
        {"ESC f is Alt+F", {Esc, U'f'}, {keys::AltF}},
        {"ESC, batch end, o", {Esc, BatchEnd{}, U'o'}, {keys::Esc, ch('o')}},
        {"two Escs", {Esc, Esc}, {keys::Esc, keys::Esc}},
        {"ESC and a digit", {Esc, U'1'}, {keys::Esc, ch('1')}},
        {"ESC and Enter", {Esc, U'\r'}, {keys::Esc, keys::Enter}},
        {"ESC then a key code", {Esc, Code{KEY_UP}}, {keys::Esc, keys::Up}},
        {"ESC O and a non-keypad letter", {Esc, U'O', U'x'}, {keys::AltO, ch('x')}},
        {"ESC [ at the batch end", {Esc, U'['}, {keys::Esc, ch('[')}},
    });
}

TEST(KeyDecoder, AltLettersGiveTheirPcScanCodes) {
    const std::u32string letters = U"qwertyuiopasdfghjklzxcvbnm";
    // Parallel to `letters`, in keyboard rows that start at 16, 30 and 44: a is at index 10, so
    // Alt+A is 30.
    const int scans[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                         33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto scan = static_cast<std::uint8_t>(scans[i]);
        EXPECT_EQ(decode({Esc, letters[i]}), std::vector<Key>{Key::extended(scan)}) << i;
        // The capital gives the same key: q is 113 - 97 + 65 = 81, Q. Capital O passes only
        // because decode() ends the batch right after it.
        EXPECT_EQ(decode({Esc, letters[i] - U'a' + U'A'}), std::vector<Key>{Key::extended(scan)})
            << i;
    }
}

// Once a parameter has been read, a broken sequence is dropped whole: ESC [ 5 at the batch end
// gives nothing, and ESC [ 1 CR gives just Enter. The runaway case has twenty digits, more than an
// int holds, and must still end at its ~ so that the a after it is read.
TEST(KeyDecoder, SequencesTheTerminalLibraryLeftUndecoded) {
    expectCases({
        {"CSI arrows",
         typed(U"\x1B[A\x1B[B\x1B[C\x1B[D"),
         {keys::Up, keys::Down, keys::Right, keys::Left}},
        {"modifiers are ignored", typed(U"\x1B[1;5A"), {keys::Up}},
        {"CSI Home End", typed(U"\x1B[H\x1B[F"), {keys::Home, keys::End}},
        {"SS3 keypad and F1",
         typed(U"\x1BOA\x1BOP\x1BOS"),
         {keys::Up, keys::F1, Key::extended(62)}},
        {"vt220 editing keys",
         typed(U"\x1B[1~\x1B[2~\x1B[3~\x1B[4~\x1B[5~\x1B[6~"),
         {keys::Home, keys::Ins, keys::Del, keys::End, keys::PgUp, keys::PgDn}},
        {"vt220 function keys",
         typed(U"\x1B[11~\x1B[15~\x1B[17~\x1B[21~"),
         {keys::F1, Key::extended(63), Key::extended(64), keys::F10}},
        {"linux console F1 and F5", typed(U"\x1B[[A\x1B[[E"), {keys::F1, Key::extended(63)}},
        {"back tab", typed(U"\x1B[Z"), {Key::extended(15)}},
        {"unknown sequence leaves nothing", typed(U"\x1B[99~x"), {ch('x')}},
        {"a cursor report is no F3", typed(U"\x1B[12;40R"), {}},
        {"cut short at the batch end", typed(U"\x1B[5"), {}},
        {"broken by a control character", typed(U"\x1B[1\r"), {keys::Enter}},
        {"runaway parameters", typed(U"\x1B[11111111111111111111~a"), {ch('a')}},
    });
}

}  // namespace
}  // namespace console
