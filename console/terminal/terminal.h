// The real terminal through ncursesw: presents the Screen in CP437 glyphs
// and the text palette, in the middle of a terminal larger than it, reads
// keys in the DOS shape, keeps the screen readable through resizes and
// restores the terminal on every way out.
#pragma once

#include <array>
#include <optional>

#include "console/terminal/display.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/terminal_signals.h"

struct screen;

namespace console {

// Only one may exist at a time. The terminal is restored by finish() or,
// failing that, by the destructor; a termination signal sets
// pendingSignal() and is left to the program to act on.
class TerminalDisplay final : public Display, public KeySource {
  public:
    // Takes the terminal on standard input and output into full-screen
    // mode. Throws std::runtime_error when there is no usable terminal.
    TerminalDisplay();
    ~TerminalDisplay() override;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    void present(Screen& screen) override;
    std::optional<Key> nextKey() override;
    int waitDescriptor() const override;
    bool mayHoldKeys() const override;

    // The normal end: leaves full-screen mode and prints the text of the
    // last screen, so that it stays readable in the terminal. Nothing is
    // shown or read afterwards.
    void finish(const Screen& last);

    // For after the display is gone: ends the process by `signal` with its
    // default action.
    [[noreturn]] static void reraise(int signal);

  private:
    void leaveFullScreen();
    void redrawAll();
    void drawRow(const Screen& screen, int row);
    // What each CP437 byte is shown as on this terminal.
    void chooseGlyphs();
    void forgetShown();
    short pairFor(short foreground, short background);
    bool tooSmall() const;
    // Where the screen's top-left cell goes on the terminal, after a resize.
    void placeScreen();
    bool rowShown(int row) const;

    TerminalSignals signals_;
    struct screen* session_ = nullptr;
    bool active_ = false;
    bool unicode_ = false;
    int colours_ = 0;
    // Colour pairs are made as they are first needed, by curses foreground
    // (0-15) and background (0-7).
    std::array<short, 16 * 8> pairs_{};
    short nextPair_ = 1;
    const Screen* lastScreen_ = nullptr;
    std::array<wchar_t, 256> glyphs_{};
    // The cells as last handed to the terminal library.
    std::array<std::array<Cell, Screen::Columns>, Screen::Rows> shown_{};
    // The terminal's rows above the screen and columns left of it.
    int top_ = 0;
    int left_ = 0;
    // Whether a present found cells to hand over.
    bool drawn_ = false;
    KeyDecoder decoder_;
};

}  // namespace console
