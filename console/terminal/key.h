// A key as the screens see it: nothing, one character, or an extended key
// (code 0 followed by a scan code).
#pragma once

#include <cstdint>
#include <string>

namespace console {

class Key {
  public:
    constexpr Key() = default;
    static constexpr Key character(std::uint8_t code) { return Key(1, code); }
    static constexpr Key extended(std::uint8_t scan) { return Key(2, scan); }

    constexpr bool isEmpty() const { return length_ == 0; }
    constexpr bool isCharacter() const { return length_ == 1; }
    constexpr bool isExtended() const { return length_ == 2; }
    // The character code of an ordinary key, or the scan code of an extended one.
    constexpr std::uint8_t code() const { return code_; }
    // The key in its DOS text shape: "", one character, or "\0" and the scan code.
    std::string text() const;

    constexpr bool operator==(const Key&) const = default;

  private:
    constexpr Key(std::uint8_t length, std::uint8_t code) : length_(length), code_(code) {}
    std::uint8_t length_ = 0;
    std::uint8_t code_ = 0;
};

namespace keys {
inline constexpr Key None{};
inline constexpr Key Backspace = Key::character(8);
inline constexpr Key Tab = Key::character(9);
inline constexpr Key Enter = Key::character(13);
inline constexpr Key CtrlS = Key::character(19);
inline constexpr Key Esc = Key::character(27);
inline constexpr Key Space = Key::character(32);
inline constexpr Key AltO = Key::extended(24);
inline constexpr Key AltF = Key::extended(33);
inline constexpr Key F1 = Key::extended(59);
inline constexpr Key F2 = Key::extended(60);
inline constexpr Key F3 = Key::extended(61);
inline constexpr Key F7 = Key::extended(65);
inline constexpr Key F10 = Key::extended(68);
inline constexpr Key Home = Key::extended(71);
inline constexpr Key Up = Key::extended(72);
inline constexpr Key PgUp = Key::extended(73);
inline constexpr Key Left = Key::extended(75);
inline constexpr Key Right = Key::extended(77);
inline constexpr Key End = Key::extended(79);
inline constexpr Key Down = Key::extended(80);
inline constexpr Key PgDn = Key::extended(81);
inline constexpr Key Ins = Key::extended(82);
inline constexpr Key Del = Key::extended(83);
}  // namespace keys

}  // namespace console
