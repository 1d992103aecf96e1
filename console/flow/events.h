// The four event sources examined at poll points: data arrival on COM1 and
// COM2, and the keys F3 and F10. Occurrences are only noted; handlers run on
// the program's own flow, at most one per poll point.
#pragma once

#include <array>
#include <functional>

namespace console {

enum class EventSource { SerialData1, SerialData2, FunctionKey3, FunctionKey10 };
enum class EventState { Off, On, Suspended };

class Events {
  public:
    using Handler = std::function<void()>;
    // Says whether the source's port already holds unread characters.
    using BacklogProbe = std::function<bool()>;

    void setEventHandler(EventSource source, Handler handler);
    // On; a pending mark (or a port that already holds data) is dispatched
    // at the next poll point.
    void enableEvent(EventSource source);
    // Off; the pending mark is cleared.
    void disableEvent(EventSource source);
    // Every source Off, pending marks cleared (leaving the monitor).
    void disableAll();

    // An occurrence: remembered unless the source is Off.
    void noteOccurrence(EventSource source);
    void setBacklogProbe(EventSource source, BacklogProbe probe);

    // The poll point: dispatches at most one handler.
    void pollEvents();

    EventState state(EventSource source) const { return slot(source).state; }
    bool pending(EventSource source) const { return slot(source).pending; }
    // Whether a poll point would dispatch now.
    bool dispatchable() const;

  private:
    struct Slot {
        Handler handler;
        BacklogProbe backlog;
        EventState state = EventState::Off;
        bool pending = false;
    };
    Slot& slot(EventSource source) { return slots_[static_cast<int>(source)]; }
    const Slot& slot(EventSource source) const { return slots_[static_cast<int>(source)]; }

    std::array<Slot, 4> slots_{};
};

}  // namespace console
