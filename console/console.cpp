#include "console/console.h"

#include <time.h>

#include <cerrno>

#include "console/flow/interrupt.h"

namespace console {

namespace {
// How often a poll point inside drawing or a busy loop looks at the
// descriptors: often enough that a key or a character is noticed at once,
// seldom enough that a full redraw is not a thousand system calls. Measured
// on the coarse clock, so in practice once a kernel tick (1 to 10 ms).
constexpr auto PumpInterval = std::chrono::milliseconds(1);
// The longest an idle loop sleeps before it looks around again.
constexpr auto IdleSlice = std::chrono::milliseconds(500);

// The monotonic clock at the kernel's tick: a poll point only asks whether
// a millisecond has passed, and a screen of text has thousands of them.
std::chrono::steady_clock::time_point coarseNow() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return std::chrono::steady_clock::time_point(std::chrono::seconds(t.tv_sec) +
                                                 std::chrono::nanoseconds(t.tv_nsec));
}
}  // namespace

// The keyboard's token; watches count from 1.
constexpr int KeyToken = 0;

Console::Console(Display& display, KeySource& keys) : display_(display), keys_(keys) {
    if (keys_.waitDescriptor() >= 0) readiness_.add(keys_.waitDescriptor(), KeyToken);
}

void Console::clearScreen() {
    screen_.clearScreen();
    pollEvents();
}

void Console::setCursor(int row, int column) {
    screen_.setCursor(row, column);
    pollEvents();
}

void Console::setColour(int foreground, int background) {
    screen_.setColour(foreground, background);
    pollEvents();
}

void Console::printText(std::string_view text) {
    screen_.printText(text);
    pollEvents();
}

void Console::printLine(std::string_view text) {
    screen_.printLine(text);
    pollEvents();
}

void Console::printAt(int row, int column, int foreground, int background, std::string_view text) {
    setColour(foreground, background);
    setCursor(row, column);
    printText(text);
}

void Console::acceptKey(Key key) {
    // F3 and F10 are taken by their event sources while those are not Off,
    // as a trapped key never reaches the keyboard buffer.
    if (key == keys::F3 && events_.state(EventSource::FunctionKey3) != EventState::Off) {
        events_.noteOccurrence(EventSource::FunctionKey3);
        return;
    }
    if (key == keys::F10 && events_.state(EventSource::FunctionKey10) != EventState::Off) {
        events_.noteOccurrence(EventSource::FunctionKey10);
        return;
    }
    typed_.push_back(key);
}

Key Console::readKey() {
    checkInterrupt();
    const bool live = keys_.waitDescriptor() >= 0;
    // A busy loop reads keys far more often than a person types or a
    // receiver sends: the descriptors are looked at once a tick at most.
    const bool pumpDue = coarseNow() - lastPump_ >= PumpInterval;
    if (live) {
        if (mayIdle())
            waitForInput(IdleSlice);
        else if (pumpDue)
            takeIn();
    } else if (typed_.empty()) {
        keysAskedSinceLook_ = true;
        if (auto key = keys_.nextKey()) acceptKey(*key);
        if (pumpDue) pump(0);
    }
    events_.pollEvents();
    if (typed_.empty()) {
        if (!idleStreak_) present();
        idleStreak_ = true;
        return keys::None;
    }
    Key key = typed_.front();
    typed_.pop_front();
    idleStreak_ = false;
    return key;
}

bool Console::mayIdle() const {
    if (!typed_.empty() || !idleStreak_ || events_.dispatchable()) return false;
    for (const auto& w : watches_)
        if (w.holdsUnread && w.holdsUnread()) return false;
    return true;
}

void Console::pollEvents() {
    checkInterrupt();
    if (coarseNow() - lastPump_ >= PumpInterval) takeIn();
    events_.pollEvents();
}

int Console::addWatch(int fd, std::function<void()> onReadable, std::function<bool()> holdsUnread) {
    int id = nextWatchId_++;
    watches_.push_back(Watch{id, fd, std::move(onReadable), std::move(holdsUnread)});
    readiness_.add(fd, id);
    return id;
}

void Console::removeWatch(int id) {
    for (const Watch& w : watches_)
        if (w.id == id) readiness_.remove(w.fd);
    std::erase_if(watches_, [id](const Watch& w) { return w.id == id; });
}

void Console::drainKeys() {
    keysAskedSinceLook_ = true;
    while (auto key = keys_.nextKey()) acceptKey(*key);
}

bool Console::takeIn() {
    return pump(0);
}

bool Console::pump(int timeoutMs) {
    if (timeoutMs > 0) ++sleeps_;
    const Readiness::Ready ready = readiness_.wait(timeoutMs);
    // The look is now: a pump that slept counts from its waking.
    lastPump_ = coarseNow();
    keysAskedSinceLook_ = false;
    checkInterrupt();

    bool keyReady = false;
    bool watchReady = false;
    for (std::size_t i = 0; i < ready.count; ++i) {
        const int id = ready.tokens[i];
        if (id == KeyToken) {
            keyReady = true;
            continue;
        }
        // A callback may close its own or another watch.
        for (auto& w : watches_) {
            if (w.id != id) continue;
            watchReady = true;
            auto onReadable = w.onReadable;
            onReadable();
            break;
        }
    }
    // A resize reaches the terminal library as a signal, whether or not it
    // cuts the wait short.
    const bool keysReadable =
        keys_.waitDescriptor() >= 0 && (keyReady || ready.interrupted || keys_.mayHoldKeys());
    if (keysReadable) drainKeys();
    return watchReady || keysReadable;
}

void Console::waitForInput(std::chrono::milliseconds timeout) {
    present();
    // Characters that reach a device before the sleep end it at once; but
    // asking for keys may have run anything (a test's script), so then a
    // look comes first, and what it finds is the caller's next turn.
    if (keysAskedSinceLook_ && takeIn()) return;
    pump(static_cast<int>(timeout.count()));
}

void Console::pause(std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        waitForInput(left);
        events_.pollEvents();
    }
}

void Console::present() {
    display_.present(screen_);
}

}  // namespace console
