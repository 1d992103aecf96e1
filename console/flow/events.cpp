/*
 * Keeps a state, a pending mark and a handler for each source, and turns marks into handler calls
 * at poll points. Noting an occurrence only sets the mark, so several before one poll lead to a
 * single call.
 */
#include "console/flow/events.h"

namespace console {

void Events::setEventHandler(EventSource source, Handler handler) {
    slot(source).handler = std::move(handler);
}

void Events::enableEvent(EventSource source) {
    Slot& s = slot(source);
    s.state = EventState::On;
    // What arrived while the source was Off left no mark, so the port itself is asked.
    if (s.backlog && s.backlog()) s.pending = true;
}

void Events::disableEvent(EventSource source) {
    Slot& s = slot(source);
    s.state = EventState::Off;
    s.pending = false;
}

void Events::disableAll() {
    for (auto& s : slots_) {
        s.state = EventState::Off;
        s.pending = false;
    }
}

void Events::noteOccurrence(EventSource source) {
    Slot& s = slot(source);
    if (s.state != EventState::Off) s.pending = true;
}

void Events::setBacklogProbe(EventSource source, BacklogProbe probe) {
    slot(source).backlog = std::move(probe);
}

bool Events::dispatchable() const {
    for (const auto& s : slots_)
        if (s.state == EventState::On && s.pending && s.handler) return true;
    return false;
}

void Events::pollEvents() {
    // Slots are tried in the order of EventSource, so COM1 goes before F10 when both are pending.
    for (auto& s : slots_) {
        if (s.state != EventState::On || !s.pending || !s.handler) continue;
        s.pending = false;
        // A poll point reached inside the handler skips this source, yet new occurrences are still
        // marked for afterwards.
        s.state = EventState::Suspended;
        // However the handler ends (returning or continuing elsewhere), a
        // source it left Suspended is On again; one it turned Off stays Off.
        struct Resume {
            Slot& s;
            ~Resume() {
                if (s.state == EventState::Suspended) s.state = EventState::On;
            }
        } resume{s};
        Handler handler = s.handler;  // the handler may replace itself
        handler();
        return;
    }
}

}  // namespace console
