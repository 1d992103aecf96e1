#include "console/terminal/terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>

#include "console/flow/interrupt.h"
#include "console/terminal/cp437.h"
#include "console/terminal/terminal_colours.h"
#include "console/terminal/terminal_text.h"
#include "console/terminal/terminal_type.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace console {

namespace {

// How long an Esc waits for the rest of a key's sequence before it counts as
// Esc: as long as terminal editors wait, so that an arrow key split by a
// slow link is still an arrow key, and short enough that Esc feels prompt.
constexpr int EscapeDelayMs = 100;

int ttyDescriptor() {
    return ::isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO;
}

// A terminfo string without its padding ("$<5>"), empty when the terminal
// has none.
std::string terminfoString(const char* name) {
    const char* value = ::tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string text;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            if (const char* end = std::strchr(p, '>')) {
                p = end;
                continue;
            }
        }
        text.push_back(*p);
    }
    return text;
}

// A resize is a signal to the terminal library, which reports it as a key;
// the flag tells the program to ask for keys although none was typed.
volatile sig_atomic_t resizePending = 0;
struct sigaction libraryResize {};

extern "C" void onResize(int signal, siginfo_t* info, void* context) {
    resizePending = 1;
    if (libraryResize.sa_flags & SA_SIGINFO) {
        if (libraryResize.sa_sigaction != nullptr)
            libraryResize.sa_sigaction(signal, info, context);
    } else if (libraryResize.sa_handler != SIG_DFL && libraryResize.sa_handler != SIG_IGN) {
        libraryResize.sa_handler(signal);
    }
}

// Whether the terminal has gone: its far side closed (a pseudo-terminal's
// master) or the line hung up. Such a terminal reads end of input for ever
// and wakes every wait at once, and if the program is in a session of its
// own no SIGHUP comes to say so.
bool terminalGone() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, 0) == 1 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// What ends the full-screen look when endwin() cannot be called: plain
// attributes, the cursor shown, the keypad back in normal mode, the
// alternate screen left.
std::string leaveSequence() {
    return terminfoString("sgr0") + terminfoString("cnorm") + terminfoString("rmkx") +
           terminfoString("rmcup");
}

}  // namespace

TerminalDisplay::TerminalDisplay() : signals_(ttyDescriptor()) {
    std::setlocale(LC_ALL, "");
    // The glyphs need the user's character set; numbers keep the C form, so
    // that formatting and parsing never follow a locale's decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    unicode_ = std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        throw std::runtime_error("TERNO needs a terminal on its standard input and output.");
    // Refused before the terminal library takes the terminal, so that it is
    // left exactly as it was.
    if (const std::string reason = unusableTerminal(ttyDescriptor()); !reason.empty())
        throw std::runtime_error(reason + "; TERNO needs a terminal such as xterm or linux.");
    session_ = ::newterm(nullptr, stdout, stdin);
    if (session_ == nullptr) {
        const char* term = std::getenv("TERM");
        throw std::runtime_error(std::string("TERNO cannot use the terminal type \"") +
                                 (term ? term : "") + "\".");
    }
    ::set_term(session_);
    active_ = true;
    // Raw, not cbreak: Ctrl+C and Ctrl+S are keys, not a signal and flow control.
    ::raw();
    ::noecho();
    ::nonl();
    ::intrflush(stdscr, FALSE);
    ::keypad(stdscr, TRUE);
    ::nodelay(stdscr, TRUE);
    ::meta(stdscr, TRUE);
    ::set_escdelay(EscapeDelayMs);
    // Keys are read when the program asks for them; looking for them in the
    // middle of every refresh only costs system calls.
    ::typeahead(-1);
    ::curs_set(0);
    // The cursor is never shown: wherever a refresh leaves it is as good as
    // anywhere, and putting it back would cost a move and a flush.
    ::leaveok(stdscr, TRUE);
    if (::has_colors() && ::start_color() == OK) {
        colours_ = COLORS;
        // The cells around the screen on a larger terminal keep the
        // terminal's own colours.
        ::use_default_colors();
    }
    chooseGlyphs();
    struct sigaction resize {};
    resize.sa_sigaction = onResize;
    sigemptyset(&resize.sa_mask);
    resize.sa_flags = SA_SIGINFO | SA_RESTART;
    ::sigaction(SIGWINCH, &resize, &libraryResize);
    signals_.armCrashRestore(leaveSequence());
    redrawAll();
}

TerminalDisplay::~TerminalDisplay() {
    leaveFullScreen();
}

void TerminalDisplay::leaveFullScreen() {
    if (!active_) return;
    active_ = false;
    ::sigaction(SIGWINCH, &libraryResize, nullptr);
    signals_.disarmCrashRestore();
    ::endwin();
    ::delscreen(session_);
    session_ = nullptr;
}

void TerminalDisplay::finish(const Screen& last) {
    if (!active_) return;
    leaveFullScreen();
    // Written past stdio: the terminal library had its own buffer on stdout.
    std::fflush(stdout);
    const std::string text = farewellText(last, unicode_);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

void TerminalDisplay::reraise(int signal) {
    TerminalSignals::reraise(signal);
}

int TerminalDisplay::waitDescriptor() const {
    return STDIN_FILENO;
}

bool TerminalDisplay::tooSmall() const {
    return COLS < NeededColumns || LINES < NeededRows;
}

short TerminalDisplay::pairFor(short foreground, short background) {
    short& pair = pairs_[foreground + 16 * background];
    if (pair == 0 && nextPair_ < COLOR_PAIRS) {
        ::init_pair(nextPair_, foreground, background);
        pair = nextPair_++;
    }
    return pair;
}

void TerminalDisplay::chooseGlyphs() {
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        glyphs_[code] = static_cast<wchar_t>(cp437::toAscii(byte));
        if (!unicode_) continue;
        const auto unicode = static_cast<wchar_t>(cp437::toUnicode(byte));
        // A glyph the terminal would not show in exactly one cell would
        // shift the rest of the row.
        if (::wcwidth(unicode) == 1) glyphs_[code] = unicode;
    }
}

// Only the cells that differ from what the terminal shows, from the first to
// the last of them: the terminal library then compares and sends no more.
void TerminalDisplay::drawRow(const Screen& screen, int row) {
    auto& shown = shown_[row - 1];
    int first = 1;
    while (first <= Screen::Columns && screen.cellAt(row, first) == shown[first - 1]) ++first;
    if (first > Screen::Columns) return;
    int last = Screen::Columns;
    while (screen.cellAt(row, last) == shown[last - 1]) --last;
    std::array<cchar_t, Screen::Columns> cells{};
    for (int column = first; column <= last; ++column) {
        const Cell& cell = screen.cellAt(row, column);
        const wchar_t glyph[2] = {glyphs_[cell.character], L'\0'};
        const CursesColour colour = cursesColour(cell.colour, colours_);
        const attr_t attributes =
            (colour.bold ? A_BOLD : A_NORMAL) | (colour.reverse ? A_REVERSE : A_NORMAL);
        const short pair = colours_ > 0 ? pairFor(colour.foreground, colour.background) : 0;
        ::setcchar(&cells[column - first], glyph, attributes, pair, nullptr);
        shown[column - 1] = cell;
    }
    ::mvwadd_wchnstr(stdscr, top_ + row - 1, left_ + first - 1, cells.data(), last - first + 1);
    drawn_ = true;
}

void TerminalDisplay::forgetShown() {
    // No cell of the screen has these colours: every row differs.
    for (auto& row : shown_) row.fill(Cell{0, Colour{255, 255}});
}

// A terminal larger than the screen shows it in its middle; one a row short
// keeps it at the top and goes without the always blank row 25.
void TerminalDisplay::placeScreen() {
    left_ = COLS > Screen::Columns ? (COLS - Screen::Columns) / 2 : 0;
    top_ = LINES > Screen::Rows ? (LINES - Screen::Rows) / 2 : 0;
}

bool TerminalDisplay::rowShown(int row) const {
    return row <= Screen::Rows && top_ + row <= LINES;
}

void TerminalDisplay::redrawAll() {
    // The cells around the screen are blank in the terminal's own colours.
    ::werase(stdscr);
    forgetShown();
    placeScreen();
    if (tooSmall()) {
        const auto lines = sizeRequest(COLS, LINES);
        for (int i = 0; i < static_cast<int>(lines.size()) && i < LINES; ++i)
            ::mvwaddnstr(stdscr, i, 0, lines[i].c_str(), COLS);
    } else if (lastScreen_ != nullptr) {
        for (int row = 1; rowShown(row); ++row) drawRow(*lastScreen_, row);
    }
    ::wrefresh(stdscr);
}

void TerminalDisplay::present(Screen& screen) {
    if (!active_) return;
    lastScreen_ = &screen;
    const std::uint32_t changed = screen.changedRows();
    screen.markPresented();
    // While the request to enlarge is up nothing is drawn; growing the
    // terminal redraws everything.
    if (changed == 0 || tooSmall()) return;
    // A row written again as it was costs the terminal library a refresh
    // for nothing; every pass of the monitor rewrites some.
    drawn_ = false;
    for (int row = 1; rowShown(row); ++row)
        if (changed & (1u << (row - 1))) drawRow(screen, row);
    if (drawn_) ::wrefresh(stdscr);
}

bool TerminalDisplay::mayHoldKeys() const {
    return resizePending != 0;
}

std::optional<Key> TerminalDisplay::nextKey() {
    if (auto key = decoder_.next()) return key;
    if (!active_) return std::nullopt;
    resizePending = 0;
    wint_t input = 0;
    int got;
    bool any = false;
    while ((got = ::wget_wch(stdscr, &input)) != ERR) {
        any = true;
        if (got == KEY_CODE_YES && input == KEY_RESIZE) {
            // The terminal may have reflowed or cleared what it showed.
            ::clearok(curscr, TRUE);
            redrawAll();
        } else if (got == KEY_CODE_YES) {
            decoder_.feedKeyCode(static_cast<int>(input));
        } else {
            decoder_.feedCharacter(static_cast<char32_t>(input));
        }
    }
    // Asked and given nothing: that is how end of input looks, so only then
    // is it worth a look at the line. The program ends as on a hang-up.
    if (!any && terminalGone()) {
        int none = 0;
        pendingSignal().compare_exchange_strong(none, SIGHUP);
    }
    decoder_.endOfBatch();
    return decoder_.next();
}

}  // namespace console
