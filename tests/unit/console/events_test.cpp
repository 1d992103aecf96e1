/*
 * Follows an event source through its states: enableEvent turns it on, noteOccurrence marks it
 * pending, and pollEvents runs its handler with the source suspended meanwhile. The handlers count
 * their runs, so a test can tell a lost occurrence from a merged or repeated one. The last tests
 * cover a handler left by an exception and data that was waiting before the source was enabled.
 */
#include "console/flow/events.h"

#include <gtest/gtest.h>

#include "console/flow/failure.h"

namespace console {
namespace {

constexpr auto Serial = EventSource::SerialData1;

TEST(Events, OccurrenceWhileOffIsForgotten) {
    Events events;
    int runs = 0;
    events.setEventHandler(Serial, [&] { ++runs; });
    // Noted while the source is off, so no mark is kept for enableEvent to find.
    events.noteOccurrence(Serial);
    events.enableEvent(Serial);
    events.pollEvents();
    EXPECT_EQ(runs, 0);
}

TEST(Events, OnDispatchesAtTheNextPollPointOnly) {
    Events events;
    int runs = 0;
    events.setEventHandler(Serial, [&] { ++runs; });
    events.enableEvent(Serial);
    events.noteOccurrence(Serial);
    // Noting an occurrence just marks it; the handler waits for pollEvents, and the second poll
    // finds the mark used up.
    EXPECT_EQ(runs, 0);
    events.pollEvents();
    events.pollEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(events.state(Serial), EventState::On);
}

TEST(Events, OccurrencesDuringTheHandlerLeadToExactlyOneFurtherDispatch) {
    Events events;
    int runs = 0;
    events.setEventHandler(Serial, [&] {
        ++runs;
        EXPECT_EQ(events.state(Serial), EventState::Suspended);
        // Only the first run adds occurrences; otherwise the second would leave another mark and
        // the last poll would make runs 3. The two marks merge, giving 1, 2, 2 after the three
        // polls.
        if (runs == 1) {
            events.noteOccurrence(Serial);
            events.noteOccurrence(Serial);
            events.pollEvents();  // a poll point inside the handler: still suspended
        }
    });
    events.enableEvent(Serial);
    events.noteOccurrence(Serial);
    events.pollEvents();
    EXPECT_EQ(runs, 1);
    events.pollEvents();
    EXPECT_EQ(runs, 2);
    events.pollEvents();
    EXPECT_EQ(runs, 2);
}

TEST(Events, DisablingInsideItsOwnHandlerStaysOffAndLosesThePendingMark) {
    Events events;
    int runs = 0;
    events.setEventHandler(Serial, [&] {
        ++runs;
        // Marked first, then disabled: if the mark outlived the disabling, the poll after enabling
        // again would make runs 2.
        events.noteOccurrence(Serial);
        events.disableEvent(Serial);
    });
    events.enableEvent(Serial);
    events.noteOccurrence(Serial);
    events.pollEvents();
    EXPECT_EQ(events.state(Serial), EventState::Off);
    EXPECT_FALSE(events.pending(Serial));
    events.enableEvent(Serial);
    events.pollEvents();
    EXPECT_EQ(runs, 1);
}

TEST(Events, AtMostOneHandlerPerPollPoint) {
    Events events;
    std::vector<EventSource> order;
    for (auto source : {EventSource::SerialData2, EventSource::FunctionKey3}) {
        // source is captured by value because the loop variable is gone by the time the handler
        // runs.
        events.setEventHandler(source, [&order, source] { order.push_back(source); });
        events.enableEvent(source);
        events.noteOccurrence(source);
    }
    events.pollEvents();
    // Sizes alone are compared, so the order between the two sources is left open.
    EXPECT_EQ(order.size(), 1u);
    events.pollEvents();
    EXPECT_EQ(order.size(), 2u);
}

TEST(Events, OtherSourcesMayBeDispatchedInsideAHandler) {
    Events events;
    int inner = 0;
    events.setEventHandler(EventSource::FunctionKey3, [&] { ++inner; });
    events.setEventHandler(Serial, [&] {
        // Serial is suspended here but FunctionKey3 is still on, so the nested poll can run its
        // handler.
        events.noteOccurrence(EventSource::FunctionKey3);
        events.pollEvents();
    });
    events.enableEvent(EventSource::FunctionKey3);
    events.enableEvent(Serial);
    events.noteOccurrence(Serial);
    events.pollEvents();
    EXPECT_EQ(inner, 1);
}

TEST(Events, AHandlerThatContinuesElsewhereLeavesItsSourceOn) {
    Events events;
    events.setEventHandler(EventSource::FunctionKey10,
                           [] { throw Continue{Place::MonitorSwitchMode}; });
    events.enableEvent(EventSource::FunctionKey10);
    events.noteOccurrence(EventSource::FunctionKey10);
    EXPECT_THROW(events.pollEvents(), Continue);
    // The exception skips a normal return from the handler, yet the source must not stay
    // suspended, or F10 would stop working after its first use.
    EXPECT_EQ(events.state(EventSource::FunctionKey10), EventState::On);
}

TEST(Events, EnablingAPortThatAlreadyHoldsDataCountsAsAnOccurrence) {
    Events events;
    bool holdsData = true;
    int runs = 0;
    // No occurrence is noted in this test: the probe's answer when the source is enabled is what
    // makes it pending.
    events.setBacklogProbe(Serial, [&] { return holdsData; });
    events.setEventHandler(Serial, [&] { ++runs; });
    events.enableEvent(Serial);
    events.pollEvents();
    EXPECT_EQ(runs, 1);
    holdsData = false;
    events.disableEvent(Serial);
    events.enableEvent(Serial);
    events.pollEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace console
