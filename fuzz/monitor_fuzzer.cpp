// The whole program on a headless screen with a pseudo-terminal as COM1, or
// with TERNO_MONITOR_OVER_TCP a receiver on loopback TCP: each input is one
// visit to the monitor while the receiver sends its bytes. The first byte
// chooses the keys around them (ModeKeys), the rest is sent.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "console/terminal/headless.h"
#include "shell/program.h"
#include "support/device_map_in.h"
#include "support/driven_keys.h"
#include "support/monitor_feed.h"
#include "support/tcp_receiver.h"
#include "support/temp_dir.h"
#include "tools/sim/sample_library.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace keys = console::keys;

enum ModeKeys : std::uint8_t {
    // F10 before the first byte: the visit starts in GPS mode.
    StartInGps = 1,
    // F10 once the first half of the bytes is taken in.
    SwitchHalfway = 2,
    // F3 after the last byte: the data log, in GPS mode only.
    PrintAtEnd = 4,
};

// Well under the pseudo-terminal's input buffer, so that a write never
// blocks the one thread that also runs the monitor.
constexpr std::size_t BurstBytes = 1500;
// A step that takes this long means the monitor has stopped taking in data.
constexpr auto StepLimit = std::chrono::seconds(3);

#ifdef TERNO_MONITOR_OVER_TCP
using Com1 = testing_support::TcpReceiver;
std::string com1Value(Com1& com1) {
    return com1.address();
}
#else
using Com1 = testing_support::Receiver;
std::string com1Value(Com1& com1) {
    return com1.slavePath();
}
#endif

// What outlives one input: the directory with its library, the port and
// the screen. Each visit gets a program of its own, so no input sees what
// an earlier one left in the monitor's state.
class Rig {
  public:
    Rig() { dir_.write("gpswpt.dat", sim::sampleLibraryText()); }

    void visit(std::uint8_t modeKeys, std::string_view bytes) {
        keys_.clear();
        program_.emplace(display_, keys_, deviceMap());
        keys_.press(keys::Enter).press(keys::Enter);
        settleInWait();
        if (modeKeys & StartInGps) press(keys::F10);
        const std::size_t half = bytes.size() / 2;
        send(bytes.substr(0, half));
        if (modeKeys & SwitchHalfway) press(keys::F10);
        send(bytes.substr(half));
        // The data log, if F3 starts one, is out before the Esc is read; in
        // navigation mode F3 is a key like any other and the monitor waits on.
        if (modeKeys & PrintAtEnd) keys_.press(keys::F3);
        keys_.press(keys::Esc);
        try {
            shell::runProgram(*program_);
        } catch (const console::ScriptEnded&) {
        }
        program_.reset();
        std::filesystem::remove(dir_ / "lpt1.txt");
        if (keys_.timedOut()) {
            std::fprintf(stderr, "monitor: stopped taking in data\n");
            std::abort();
        }
    }

  private:
    devices::DeviceMap deviceMap() {
        devices::DeviceMap map = testing_support::deviceMapIn(dir_.path());
        map.com1 = com1Value(com1_);
        return map;
    }

    void press(console::Key key) {
        keys_.press(key);
        settleInWait();
    }

    // In bursts, each once the monitor has taken in the one before; what a
    // reopen of the port flushes counts as taken in.
    void send(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size(); at += BurstBytes) {
            std::string burst(bytes.substr(at, BurstBytes));
            keys_.then([this, burst] { com1_.deliver(burst); });
            keys_.until([this] { return com1_.unread() == 0 && !backlog(); }, StepLimit);
        }
    }

    // Until the monitor waits for data with nothing left unread.
    void settleInWait() {
        keys_.until(
            [this] {
                return program_->con.events().state(console::EventSource::SerialData1) ==
                           console::EventState::On &&
                       com1_.unread() == 0 && !backlog();
            },
            StepLimit);
    }

    bool backlog() {
        return testing_support::backlog(program_->con.events(), console::EventSource::SerialData1);
    }

    testing_support::TempDir dir_;
    Com1 com1_;
    console::HeadlessDisplay display_;
    testing_support::DrivenKeys keys_;
    std::optional<shell::Program> program_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static Rig rig;
    rig.visit(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
