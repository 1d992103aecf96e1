#include "bench/headless_monitor.h"

#include <chrono>
#include <stdexcept>

#include "console/terminal/headless.h"
#include "devices/channels.h"
#include "shell/program.h"
#include "support/device_map_in.h"
#include "support/driven_keys.h"
#include "support/monitor_feed.h"
#include "support/temp_dir.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
namespace keys = console::keys;

// About seven lines: well under the pseudo-terminal's input buffer, so
// that a write never blocks the one thread that also runs the monitor, and
// small enough that a reopen of the port drops only a tenth of the lines.
constexpr std::size_t BurstBytes = 400;
// A condition that takes this long means the monitor is stuck.
constexpr auto StepLimit = std::chrono::seconds(10);

using testing_support::Receiver;

std::vector<std::string> bursts(const std::vector<std::string>& lines) {
    std::vector<std::string> out(1);
    for (const auto& line : lines) {
        if (out.back().size() + line.size() + 2 > BurstBytes && !out.back().empty())
            out.emplace_back();
        out.back() += line + "\r\n";
    }
    return out;
}

class Run {
  public:
    Run() : program_(display_, keys_, deviceMap()) {}

    MonitorRun over(const std::vector<std::string>& lines, monitor::MonitorMode mode) {
        keys_.press(keys::Enter).press(keys::Enter);
        settleInWait();
        if (mode == monitor::MonitorMode::Gps) {
            keys_.press(keys::F10);
            settleInWait();
        }
        Clock::time_point start, end;
        std::uint64_t takenBefore = 0, takenAfter = 0;
        keys_.then([&] {
            takenBefore = devices::Channels::charactersTaken();
            start = Clock::now();
        });
        // The receiver's own time, spent waiting for its bytes to come
        // through the pseudo-terminal, is not the monitor's.
        Clock::duration delivering{};
        for (auto& burst : bursts(lines)) {
            keys_.then([this, burst, &delivering] {
                const auto before = Clock::now();
                com1_.deliver(burst);
                delivering += Clock::now() - before;
            });
            // The program's own backlog first: it costs no system call.
            keys_.until([this] { return !backlog() && com1_.unread() == 0; }, StepLimit);
        }
        keys_.then([&] {
            end = Clock::now();
            takenAfter = devices::Channels::charactersTaken();
        });
        keys_.press(keys::Esc);
        try {
            shell::runProgram(program_);
        } catch (const console::ScriptEnded&) {
        }
        if (keys_.timedOut()) throw std::runtime_error("the monitor stopped taking in data");
        std::size_t bytesSent = 0;
        for (const auto& line : lines) bytesSent += line.size() + 2;
        const double shareRead = static_cast<double>(takenAfter - takenBefore) / bytesSent;
        return {static_cast<long>(lines.size()), shareRead * lines.size(),
                std::chrono::duration<double>(end - start - delivering).count()};
    }

  private:
    devices::DeviceMap deviceMap() const {
        devices::DeviceMap map = testing_support::deviceMapIn(dir_.path());
        map.com1 = com1_.slavePath();
        map.com2 = com2_.slavePath();
        return map;
    }

    void settleInWait() {
        keys_.until(
            [this] {
                return program_.con.events().state(console::EventSource::SerialData1) ==
                           console::EventState::On &&
                       com1_.unread() == 0 && !backlog();
            },
            StepLimit);
    }

    bool backlog() {
        return testing_support::backlog(program_.con.events(), console::EventSource::SerialData1);
    }

    testing_support::TempDir dir_;
    Receiver com1_;
    Receiver com2_;
    console::HeadlessDisplay display_;
    testing_support::DrivenKeys keys_;
    shell::Program program_;
};

}  // namespace

MonitorRun runMonitorOver(const std::vector<std::string>& lines, monitor::MonitorMode mode) {
    Run run;
    return run.over(lines, mode);
}

}  // namespace bench
