// The monitor's places and the one loop that runs them: handlers and
// recoveries name the place to go on at, nothing recurses.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/frame.h"
#include "devices/ports.h"
#include "monitor/cross_track.h"
#include "monitor/data_log.h"
#include "monitor/monitor.h"
#include "monitor/monitor_screen.h"
#include "monitor/name_lookup.h"
#include "monitor/sentence_table.h"
#include "monitor/sentences.h"
#include "monitor/silence_notice.h"
#include "monitor/value_display.h"

namespace monitor {

using console::Continue;
using console::EventSource;
using console::Place;

namespace {

// A receiver that has gone away fails every reopen at once: the next try
// after a failure waits this long, so the monitor never spins.
constexpr auto ReopenInterval = std::chrono::milliseconds(250);

// The row of the port the monitor reads. Entered without a port, it is
// COM1's: then only the silence notice is named by it, as nothing is opened
// or waited on.
const devices::PortRow& portOf(const MonitorSession& session) {
    return devices::portRow(session.port.value_or(devices::Port::Com1));
}

// The monitor's own steps. The program enters it at its redraw, keeping
// or switching the mode (the places MonitorRedraw and MonitorSwitchMode);
// every other step is reached from inside it.
enum class Step {
    Redraw,        // the full redraw, keeping the mode
    SwitchMode,    // the full redraw, switching the mode
    LoopHead,      // the head of a pass
    Wait,          // the wait for data
    Reader,        // the field reader
    PassEnd,       // the end of a pass, after a sentence was shown
    AreaBlanking,  // the pass end from its area blanking, after a redraw
    NoFixWait,     // the wait for a fix (GPS mode)
    DataLog,       // F3 in GPS mode: the data log, then a redraw
    Exit,          // the exit to the main menu
};

// Thrown by a handler or a hook of the monitor that goes on at another step.
struct GoTo {
    Step step;
};

// F3's handler in GPS mode.
void startDataLog() {
    throw GoTo{Step::DataLog};
}

// While the block prints, F3 is held: a press is only remembered, and once
// the block is out it asks for the next one. A log cut short by a failure
// or by F10 forgets it, as a failed printer is not tried again.
class HeldDataLogKey {
  public:
    explicit HeldDataLogKey(console::Events& events) : events_(events) {
        events_.setEventHandler(EventSource::FunctionKey3, [this] { pressed_ = true; });
    }
    ~HeldDataLogKey() { events_.setEventHandler(EventSource::FunctionKey3, startDataLog); }
    HeldDataLogKey(const HeldDataLogKey&) = delete;
    HeldDataLogKey& operator=(const HeldDataLogKey&) = delete;

    void release() {
        if (pressed_) events_.noteOccurrence(EventSource::FunctionKey3);
    }

  private:
    console::Events& events_;
    bool pressed_ = false;
};

class Monitor {
  public:
    Monitor(console::Console& con, devices::Channels& channels, MonitorSession& session)
        : con_(con),
          channels_(channels),
          session_(session),
          state_(session.state),
          notice_(std::string(portOf(session).name),
                  channels.deviceMap().pathOf(portOf(session).port)) {}

    Place run(Place at);

  private:
    Step redraw(bool switchMode);
    Step loopHead();
    Step wait();
    Step reader();
    Step passEnd();
    Step areaBlanking();
    Step passTail();
    Step noFixWait();
    Step dataLog();
    Place exit();
    void armRecovery();
    void reopenPort(bool afterFailure);
    void disableDataEvents();
    bool escPressed() { return con_.readKey() == console::keys::Esc; }
    // One turn of a wait: the port's link looked at, the notice brought up
    // to date.
    void watchPort() {
        channels_.checkLink(1);
        updateNotice();
    }
    void updateNotice() {
        if (const auto& stopped = channels_.recordingFailure())
            notice_.setRemark("Recording to " + stopped->subject() +
                              " stopped: " + stopped->reason());
        else if (const auto& failed = session_.dataLogFailure)
            notice_.setRemark("The data log was not printed: " + failed->reason());
        notice_.update(con_, SilenceNotice::Clock::now(), devices::Channels::charactersTaken());
    }
    bool portChosen() const { return session_.port.has_value(); }
    // A candidate header that names a sentence shows the receiver is heard.
    void noteHeader(const std::string& header) {
        if (!SilenceNotice::namesSentence(header)) return;
        const auto now = SilenceNotice::Clock::now();
        notice_.sentenceRead(now);
        notice_.update(con_, now, devices::Channels::charactersTaken());
    }
    bool gpsMode() const { return session_.monitorMode == MonitorMode::Gps; }
    // The next candidate header: one that a sentence's last field ran into,
    // or the next field of the stream.
    std::string nextHeaderField() {
        if (!pendingHeader_) return readField_();
        std::string header = std::move(*pendingHeader_);
        pendingHeader_.reset();
        return header;
    }

    console::Console& con_;
    devices::Channels& channels_;
    MonitorSession& session_;
    MonitorState& state_;
    FieldReader readField_ = [this] { return channels_.readField(1); };
    std::chrono::steady_clock::time_point lastReopen_{};
    std::optional<std::string> pendingHeader_;
    int deferredHeaderReads_ = 0;
    SilenceNotice notice_;
    bool dataArrived_ = false;
};

Place Monitor::run(Place at) {
    // While a field read waits for characters, Esc leaves; F3 and F10 are
    // dispatched by the key read itself. Either abandons the read.
    channels_.setReadWaitHook([this] {
        if (escPressed()) throw GoTo{Step::Exit};
        watchPort();
    });
    // The data handlers know this visit; none outlives it.
    struct RestoreHooks {
        devices::Channels& channels;
        console::Events& events;
        ~RestoreHooks() {
            channels.setReadWaitHook(nullptr);
            events.setEventHandler(EventSource::SerialData1, nullptr);
            events.setEventHandler(EventSource::SerialData2, nullptr);
        }
    } restore{channels_, con_.events()};

    Step step = at == Place::MonitorSwitchMode ? Step::SwitchMode : Step::Redraw;
    for (;;) {
        try {
            switch (step) {
                case Step::Redraw:
                    step = redraw(false);
                    break;
                case Step::SwitchMode:
                    step = redraw(true);
                    break;
                case Step::LoopHead:
                    step = loopHead();
                    break;
                case Step::Wait:
                    step = wait();
                    break;
                case Step::Reader:
                    step = reader();
                    break;
                case Step::PassEnd:
                    step = passEnd();
                    break;
                case Step::AreaBlanking:
                    step = areaBlanking();
                    break;
                case Step::NoFixWait:
                    step = noFixWait();
                    break;
                case Step::DataLog:
                    step = dataLog();
                    break;
                case Step::Exit:
                    return exit();
            }
        } catch (const GoTo& next) {
            step = next.step;
        } catch (const Continue& next) {
            // The F10 handler's redraw; any other place is the shell's.
            if (next.place == Place::MonitorSwitchMode)
                step = Step::SwitchMode;
            else if (next.place == Place::MonitorRedraw)
                step = Step::Redraw;
            else
                return next.place;
        } catch (const console::Failure& failure) {
            const Place resumeAt = con_.failures().recover(failure);
            if (resumeAt != Place::MonitorRedraw) return resumeAt;
            step = Step::Redraw;
        }
    }
}

void Monitor::disableDataEvents() {
    con_.events().disableEvent(EventSource::SerialData1);
    con_.events().disableEvent(EventSource::SerialData2);
}

// Left armed from the loop head through the wait and the reader, across the
// passes of the visit, until the exit disarms it. Captures no Monitor: it may
// outlive this visit while armed.
void Monitor::armRecovery() {
    con_.failures().armRecovery([&session = session_](const console::Failure& failure) {
        session.reopenRequested = true;
        session.portFailure = failure.reason();
        return Place::MonitorRedraw;
    });
}

Step Monitor::redraw(bool switchMode) {
    // The data event belongs to the wait alone; a redraw from a failure in
    // the wait must not be cut short by it.
    disableDataEvents();
    con_.clearScreen();
    console::paintScreen(con_);
    console::drawFrame(con_);
    con_.setColour(console::Yellow, console::LightBlue);
    if (switchMode) session_.monitorMode = gpsMode() ? MonitorMode::Navigation : MonitorMode::Gps;
    if (gpsMode()) emptyLogValues(session_.log, session_.values);
    drawMonitorScreen(con_, session_.monitorMode, startDataLog);
    notice_.screenCleared();
    // A port that has gone is said at once, and at every redraw while it
    // is away: the reopens that follow may never reach a wait.
    if (portChosen() && !channels_.receiving(1)) notice_.linkLost(session_.portFailure);
    updateNotice();
    state_ = MonitorState{};
    session_.values.destinationId.clear();
    return Step::AreaBlanking;
}

void Monitor::reopenPort(bool afterFailure) {
    if (afterFailure) {
        const auto due = lastReopen_ + ReopenInterval;
        const auto now = std::chrono::steady_clock::now();
        if (now < due)
            con_.pause(std::chrono::duration_cast<std::chrono::milliseconds>(due - now) +
                       std::chrono::milliseconds(1));
    }
    lastReopen_ = std::chrono::steady_clock::now();
    pendingHeader_.reset();
    deferredHeaderReads_ = 0;
    const bool receiving = channels_.receiving(1);
    channels_.reopenChannel(1, portOf(session_).monitor, devices::Direction::Input);
    if (!receiving) notice_.linkOpened(SilenceNotice::Clock::now());
    state_.headerReads = 0;
    session_.reopenRequested = false;
}

Step Monitor::loopHead() {
    if (escPressed()) return Step::Exit;
    emptyPassValues(session_.values);
    armRecovery();
    if (state_.counts.takeFullRound()) {
        reopenPort(false);
        return Step::Wait;
    }
    // Entered without a port (F10 on the port screen): the screen has been
    // drawn, and that is all.
    if (!portChosen()) return Step::Exit;
    if (state_.headerReads > 300 || session_.reopenRequested) reopenPort(session_.reopenRequested);
    return Step::Wait;
}

// The data handler only notes the arrival: the wait itself goes on at the
// reader, which spares every sentence the cost of a throw.
Step Monitor::wait() {
    auto& events = con_.events();
    const EventSource source = portOf(session_).dataEvent;
    dataArrived_ = false;
    events.setEventHandler(source, [this] {
        con_.events().disableEvent(portOf(session_).dataEvent);
        dataArrived_ = true;
    });
    // Ends with Esc or data, or when an F10 or F3 handler continues elsewhere
    // from inside readKey(), or with a failure that the recovery takes.
    for (;;) {
        const console::Key key = con_.readKey();
        if (key == console::keys::Esc) return Step::Exit;
        if (dataArrived_) return Step::Reader;
        armRecovery();
        events.enableEvent(source);
        watchPort();
        if (dataArrived_) return Step::Reader;
    }
}

Step Monitor::reader() {
    SentenceValues& values = session_.values;
    // Fields that the last sentence read past its layout count as this
    // pass's candidate headers, where the reopen rule has always found them.
    state_.headerReads = std::min(INT16_MAX, state_.headerReads + deferredHeaderReads_);
    deferredHeaderReads_ = 0;
    for (;;) {
        disableDataEvents();
        if (state_.headerReads < INT16_MAX) ++state_.headerReads;
        values.headerField = nextHeaderField();
        noteHeader(values.headerField);
        if (escPressed()) return Step::Exit;
        if (gpsMode() && values.fixQuality == "0") return Step::NoFixWait;
        const auto now = StandIns::Clock::now();
        const StandInNeeds needs = session_.standIns.needs(now);
        const SentenceType type =
            recogniseSentence(values.headerField, session_.monitorMode, needs);
        if (type == SentenceType::None) continue;
        if (type == SentenceType::Gll) session_.standIns.gllRead(now);
        if (type == SentenceType::Vtg) session_.standIns.vtgRead(now);
        SentenceTail tail = readSentence(type, readField_, values, session_.log);
        deferredHeaderReads_ = tail.extraFields;
        pendingHeader_ = std::move(tail.nextHeader);
        ShowContext show{con_,
                         session_.state,
                         values,
                         session_.log,
                         session_.inView,
                         session_.monitorMode,
                         session_.lastRecordNumber,
                         needs};
        return sentenceRow(type).show(show) == AfterShowing::Redraw ? Step::Redraw : Step::PassEnd;
    }
}

Step Monitor::passEnd() {
    if (state_.crossTrack.passEnded()) return Step::Redraw;
    state_.areas.endPass(con_, state_.crossTrack, state_.name);
    return passTail();
}

Step Monitor::areaBlanking() {
    state_.areas.blank(con_, state_.name);
    return passTail();
}

Step Monitor::passTail() {
    state_.activity.advance(con_, state_.areas.takePassUpdates());
    repaintRightBand(con_);
    trimNameBand(con_, state_.name);
    state_.name.lookUp(con_, channels_, session_.values.destinationId, session_.lastRecordNumber,
                       session_.log);
    return Step::LoopHead;
}

Step Monitor::noFixWait() {
    SentenceValues& values = session_.values;
    for (;;) {
        values.headerField = nextHeaderField();
        noteHeader(values.headerField);
        if (headerNames(values.headerField, "GGA")) readNoFixGga(readField_, values, session_.log);
        if (escPressed()) return Step::Exit;
        if (values.fixQuality != "0") break;
        showNoFix(con_);
    }
    showFixRegained(con_, values);
    return Step::PassEnd;
}

// F3, in GPS mode only: the data log, which ends in a redraw in GPS mode.
// A failure does not stop the monitoring: what was printed stays printed,
// the row under the steering bar says why the rest was not, and the
// printer's screen says it again when the monitor is left.
Step Monitor::dataLog() {
    disableDataEvents();
    auto& failures = con_.failures();
    HeldDataLogKey held(con_.events());
    {
        console::ArmedRecovery silent(failures, [&failures, &failed = session_.dataLogFailure](
                                                    const console::Failure& failure) {
            failures.disarmRecovery();
            failed = failure;
            return Place::MonitorRedraw;
        });
        printDataLog(channels_, session_.log, session_.values);
    }
    held.release();
    return Step::Redraw;
}

Place Monitor::exit() {
    auto& events = con_.events();
    disableDataEvents();
    events.disableEvent(EventSource::FunctionKey10);
    events.disableEvent(EventSource::FunctionKey3);
    con_.failures().disarmRecovery();
    channels_.closeChannel(1);
    channels_.closeChannel(3);
    con_.setCursor(1, 1);
    con_.setColour(console::LightGrey, console::LightBlue);
    con_.clearScreen();
    console::paintScreen(con_);
    return Place::MainMenu;
}

}  // namespace

void f10Handler(console::Console& con) {
    con.events().disableEvent(EventSource::SerialData1);
    con.events().disableEvent(EventSource::SerialData2);
    con.setColour(console::Yellow, console::LightBlue);
    throw Continue{Place::MonitorSwitchMode};
}

Place runMonitor(console::Console& con, devices::Channels& channels, MonitorSession& session,
                 Place entry) {
    session.inView.clear();
    session.standIns = StandIns();
    return Monitor(con, channels, session).run(entry);
}

}  // namespace monitor
