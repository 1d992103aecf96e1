// The console: the screen, the keyboard, the event sources and the failure
// path in one object, and the one place where the program waits. Every
// operation ends at a poll point.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "console/flow/events.h"
#include "console/flow/failure.h"
#include "console/flow/readiness.h"
#include "console/terminal/display.h"
#include "console/terminal/key.h"
#include "console/terminal/screen.h"

namespace console {

class Console {
  public:
    Console(Display& display, KeySource& keys);

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Events& events() { return events_; }
    FailurePath& failures() { return failures_; }

    void clearScreen();
    void setCursor(int row, int column);
    void setColour(int foreground, int background);
    void printText(std::string_view text);
    void printLine(std::string_view text);
    // Cursor, colour and text in one call: the shape of every screen table.
    void printAt(int row, int column, int foreground, int background, std::string_view text);
    // The next key, or the empty key at once when none is waiting. A loop
    // that keeps finding nothing is idle: from its second empty read on,
    // the call sleeps in poll(2) until a key, serial data or a signal comes.
    Key readKey();

    // The poll point.
    void pollEvents();
    // Said by the channels after every transfer of data, so that a loop
    // doing real work between key reads is never taken for idle.
    void noteActivity() { idleStreak_ = false; }

    // A descriptor whose input is taken in at poll points and while waiting.
    // `holdsUnread` says whether what it took in is still waiting to be
    // read: while it is, the idle key loop never sleeps.
    int addWatch(int fd, std::function<void()> onReadable,
                 std::function<bool()> holdsUnread = nullptr);
    void removeWatch(int id);
    // Presents the screen and sleeps until a key, a watched descriptor or a
    // signal wakes it, or the time is up.
    void waitForInput(std::chrono::milliseconds timeout);
    // A fixed pause that keeps keys and events flowing.
    void pause(std::chrono::milliseconds duration);
    // Shows the screen now.
    void present();
    // How often the console has slept in poll(2) so far.
    std::uint64_t sleeps() const { return sleeps_; }

  private:
    struct Watch {
        int id;
        int fd;
        std::function<void()> onReadable;
        std::function<bool()> holdsUnread;
    };

    // Looks at the descriptors, sleeping up to `timeoutMs` (0: not at all),
    // and takes in what has arrived; true when anything had.
    bool pump(int timeoutMs);
    // Takes every key the terminal holds.
    void drainKeys();
    // A look at the descriptors without sleeping; true when any was ready.
    bool takeIn();
    void acceptKey(Key key);
    // Whether an idle key loop may sleep now: nothing typed, no handler to
    // run, no input taken in and left unread, and the loop found nothing
    // twice.
    bool mayIdle() const;

    Screen screen_;
    Display& display_;
    KeySource& keys_;
    Events events_;
    FailurePath failures_;
    std::deque<Key> typed_;
    std::vector<Watch> watches_;
    Readiness readiness_;
    int nextWatchId_ = 1;
    bool idleStreak_ = false;
    std::uint64_t sleeps_ = 0;
    // Keys were asked for after the descriptors were last looked at.
    bool keysAskedSinceLook_ = true;
    std::chrono::steady_clock::time_point lastPump_{};
};

}  // namespace console
