// Ten thousand random keys on every screen of the program, with receivers
// on both serial ports: nothing crashes, no screen keeps the user, the main
// menu is always one Esc after another away, and the library is still
// whole (and untouched where nothing saves it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/terminal/headless.h"
#include "library_check.h"
#include "random_key_script.h"
#include "scripted_receiver.h"
#include "shell/program.h"
#include "stall_watchdog.h"
#include "support/device_map_in.h"
#include "support/read_only_dir.h"
#include "support/temp_dir.h"
#include "tools/sim/sample_library.h"

namespace {

using console::Key;
using namespace fault_tests;
namespace keys = console::keys;
namespace fs = std::filesystem;

constexpr int KeysPerScreen = 10000;

// What the program finds around it.
enum class World {
    Usual,
    NoCom1,             // COM1's device does not exist
    NoLpt1,             // LPT1 cannot be opened
    NoLibrary,          // no GPSWPT.DAT
    ShortLibrary,       // GPSWPT.DAT of 499 waypoints
    CaptureDirectory,   // a directory where TERNO.DAT would be written
    ReadOnlyDirectory,  // the program's directory takes no new file
};

// Which receivers send sentences, as bits: 1 COM1, 2 COM2.
enum Senders { Silent = 0, OnCom1 = 1, OnCom2 = 2 };

using Predicate = std::function<bool(const shell::Program&)>;

struct Text {
    int row;
    int column;
    std::string text;
};

// Shows all these texts.
Predicate showing(std::vector<Text> texts) {
    return [texts = std::move(texts)](const shell::Program& p) {
        for (const Text& t : texts)
            if (p.con.screen().textAt(t.row, t.column, static_cast<int>(t.text.size())) != t.text)
                return false;
        return true;
    };
}

const Predicate MainMenu = showing(
    {{9, 35, " Monitor GPS "}, {17, 16, "Use arrow keys to select menu item, then press Enter"}});
const Predicate Editor = showing({{10, 18, "WP#"}, {20, 49, "F2 to Save"}});
const Predicate Monitor = showing({{5, 18, "Esc to Main Menu"}, {12, 4, "F10"}});
const Predicate SelectionList = showing({{8, 18, "WP#"}, {20, 49, "F2 to Up Load"}});
const std::string ComPrompt = "Choose the com port that is connected to the GPS";

// An upload, capture or printout over the list, and its completion pages.
bool runningAJob(const shell::Program& p) {
    using transfer::TransferState;
    const TransferState state = p.transfer.transferState;
    return state == TransferState::Completing || state == TransferState::Uploading ||
           state == TransferState::Printing;
}

struct ScreenCase {
    const char* name;
    // From the main menu of a fresh program to the screen; the sessions
    // take the entries in turn.
    std::vector<std::vector<Key>> entries;
    Predicate onScreen;
    World world = World::Usual;
    int senders = Silent;
    // Only the editor saves the library, and only on purpose.
    bool mayChangeLibrary = false;
};

// `first`, then `key` pressed `times`.
std::vector<Key> followedBy(std::vector<Key> first, Key key, int times) {
    first.insert(first.end(), times, key);
    return first;
}

const std::vector<Key> ToList = {keys::Up, keys::Enter};
std::vector<Key> toList(const std::vector<Key>& rest) {
    std::vector<Key> all = ToList;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

const ScreenCase Screens[] = {
    {"MainMenu", {{}}, MainMenu},
    // Every other session starts in the name, which random keys seldom reach
    // past the coordinates' positions.
    {"Editor",
     {{keys::Down, keys::Enter}, followedBy({keys::Down, keys::Enter}, keys::Right, 17)},
     Editor,
     World::Usual,
     Silent,
     true},
    {"MonitorNavigationMode", {{keys::Enter, keys::Enter}}, Monitor, World::Usual, OnCom1},
    {"MonitorGpsMode",
     {{keys::Enter, keys::Down, keys::Enter, keys::F10}},
     Monitor,
     World::Usual,
     OnCom2},
    // Keys alone, no data: every key read is the monitor's wait.
    {"MonitorWithASilentReceiver", {{keys::Enter, keys::Enter}}, Monitor},
    {"SelectionList", {ToList}, SelectionList},
    {"RouteNumberScreen",
     {toList({keys::Space, keys::F7, keys::Enter})},
     showing({{9, 33, "COMPLETE ROUTE"}})},
    {"MonitorPortScreen",
     {{keys::Enter}},
     showing({{8, 18, ComPrompt}, {5, 18, "Esc to Main Menu"}}),
     World::Usual,
     OnCom1},
    {"UploadPortScreen",
     {toList({keys::Space, keys::F2})},
     showing({{8, 18, ComPrompt}, {5, 18, "Esc to Previous Screen"}})},
    {"PrinterPortScreen",
     {toList({keys::Space, keys::F3})},
     showing({{8, 18, "Choose the LPT port that is connected to printer"}}),
     World::NoLpt1},
    {"SerialOpenErrorFromTheMonitor",
     {{keys::Enter, keys::Enter}},
     showing({{11, 21, "The attempt to open COM1 failed."}}),
     World::NoCom1},
    {"SerialOpenErrorFromAnUpload",
     {toList({keys::Space, keys::F2, keys::Enter})},
     showing({{11, 21, "The attempt to open COM1 failed."}}),
     World::NoCom1},
    {"PrinterOpenError",
     {toList({keys::Space, keys::F3, keys::Enter})},
     showing({{11, 21, "The attempt to open LPT1 failed."}}),
     World::NoLpt1},
    {"MissingLibraryError",
     {{keys::Down, keys::Enter}},
     showing({{11, 19, "-  Could not open waypoint file GPSWPT.DAT  -"}}),
     World::NoLibrary},
    {"ShortLibraryError",
     {{keys::Down, keys::Enter}},
     showing({{11, 21, "GPSWPT.DAT holds only 499 of its 500 waypoints."}}),
     World::ShortLibrary},
    {"WriteProtectError",
     {{keys::Down, keys::Enter}},
     showing({{11, 21, "Write protect error detected."}}),
     World::ReadOnlyDirectory},
    {"CaptureFileError",
     {toList({keys::Space, keys::AltF})},
     showing({{11, 21, "The Up Load to TERNO.DAT did not complete."}}),
     World::CaptureDirectory},
    // The serial upload goes at the line's pace: one waypoint marked, it
    // still runs over the whole list and its completion pages.
    {"CompletionDisplay",
     {toList({keys::CtrlS, keys::AltF}), toList({keys::Space, keys::F2, keys::Enter}),
      toList({keys::CtrlS, keys::F3, keys::Enter}),
      toList({keys::Space, keys::F7, keys::Down, keys::Enter, keys::Enter})},
     runningAJob},
    // Wherever the keys lead; only the end of the program starts it again.
    {"AnyScreen",
     {{}},
     [](const shell::Program&) { return true; },
     World::Usual,
     OnCom1 | OnCom2,
     true},
};

// Names the case in a failure's message.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

// Every recorded log, comments left out, as one stream of sentences.
std::string recordedSentences() {
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(TERNO_NMEA_LOGS))
        if (entry.path().extension() == ".log") logs.push_back(entry.path());
    std::sort(logs.begin(), logs.end());
    std::string all;
    for (const fs::path& log : logs) {
        std::ifstream in(log, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.front() == '#') continue;
            all += line + "\r\n";
        }
    }
    return all;
}

// TERNO_RANDOM_KEYS_SEED repeats a run; otherwise every run draws anew.
std::uint32_t chosenSeed() {
    if (const char* seed = std::getenv("TERNO_RANDOM_KEYS_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
    return std::random_device{}();
}

class TenThousandRandomKeys : public ::testing::TestWithParam<ScreenCase> {
  protected:
    void SetUp() override {
        const ScreenCase& c = GetParam();
        fs::create_directory(home);
        // The printers' files stay out of the program's directory.
        map.directory = home;
        if (c.world != World::NoCom1) map.com1 = com1.slavePath();
        map.com2 = com2.slavePath();
        // Uploads go at the pace of the line: at its fastest, a whole library
        // that random keys mark and send takes 1.5 s instead of 35.
        map.com1Speed = map.com2Speed = "115200";
        if (c.world == World::NoLpt1) map.lpt1 = (dir / "no-such-directory" / "lpt1.txt").string();
        if (c.world == World::ShortLibrary)
            library->resize((library::WaypointTable::Size - 1) * 45);
        if (c.world == World::NoLibrary) library.reset();
        if (c.world == World::CaptureDirectory) fs::create_directory(home / "TERNO.DAT");
        if (c.world == World::ReadOnlyDirectory) {
            readOnly.emplace(home, std::map<std::string, std::string>{{"GPSWPT.DAT", *library}});
            if (!readOnly->ready()) GTEST_SKIP() << readOnly->why();
        } else if (library) {
            std::ofstream(home / "GPSWPT.DAT", std::ios::binary) << *library;
        }
    }

    bool atMainMenu() const { return program && MainMenu(*program); }

    testing_support::TempDir dir;
    const fs::path home = dir / "home";
    const std::string sentences = recordedSentences();
    ScriptedReceiver com1{sentences};
    ScriptedReceiver com2{sentences};
    devices::DeviceMap map = testing_support::deviceMapIn(dir.path());
    std::optional<std::string> library = sim::sampleLibraryText();
    std::optional<testing_support::ReadOnlyDir> readOnly;
    console::HeadlessDisplay display;
    std::unique_ptr<shell::Program> program;
};

TEST_P(TenThousandRandomKeys, LeaveTheProgramWholeAndTheLibraryValid) {
    const ScreenCase& c = GetParam();
    const std::uint32_t seed = chosenSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed << " (TERNO_RANDOM_KEYS_SEED repeats it)");
    ASSERT_EQ(fault_tests::libraryFault(sim::sampleLibraryText()), "");

    fault_tests::StallWatchdog watchdog(std::chrono::seconds(20),
                                        std::string(c.name) + ", seed " + std::to_string(seed));
    RandomKeyScript keys(seed, KeysPerScreen);
    keys.watch([&] { return program && c.onScreen(*program); }, [&] { return atMainMenu(); });
    int sessions = 0;
    // Every save of the library, at the key read after it: whole, and every
    // coordinate in it a place on the earth. A later edit could otherwise
    // type an out-of-range coordinate back into range unseen.
    fault_tests::SaveWatch saves(home / "GPSWPT.DAT");
    const auto lookAtSaves = [&] {
        if (c.mayChangeLibrary && library) saves.look(sessions, keys.typed());
    };
    keys.everyRead([&] {
        watchdog.alive();
        lookAtSaves();
        // More between two key reads than the monitor reads there: it always
        // has sentences waiting.
        if (c.senders & OnCom1) com1.feed(32);
        if (c.senders & OnCom2) com2.feed(32);
    });

    while (!keys.finished()) {
        ASSERT_LT(sessions, KeysPerScreen) << "every session ends before a key is typed";
        program = std::make_unique<shell::Program>(display, keys, map);
        keys.startSession(c.entries[sessions % c.entries.size()]);
        ++sessions;
        try {
            shell::runProgram(*program);
        } catch (const console::ScriptEnded&) {
        } catch (const std::exception& escaped) {
            FAIL() << "the program let an exception out: " << escaped.what();
        }
        lookAtSaves();
    }
    EXPECT_EQ(saves.fault(), "") << "after " << saves.saves() << " saves";
    EXPECT_EQ(keys.fault(), "");
    EXPECT_EQ(keys.typed(), KeysPerScreen);
    EXPECT_TRUE(atMainMenu());

    // Only the program's own files are left: no temporary of a save.
    const std::set<std::string> own = {".gpswpt.dat.lock", "GPSWPT.DAT", "GPTST.DAT", "TERNO.DAT"};
    for (const std::string& name : testing_support::fileNames(home))
        EXPECT_TRUE(own.count(name)) << name;
    if (!library) {
        EXPECT_FALSE(fs::exists(home / "GPSWPT.DAT"));
        return;
    }
    std::ifstream in(home / "GPSWPT.DAT", std::ios::binary);
    const std::string now{std::istreambuf_iterator<char>(in), {}};
    if (!c.mayChangeLibrary) {
        EXPECT_TRUE(now == *library) << "GPSWPT.DAT was changed";
        return;
    }
    EXPECT_EQ(fault_tests::libraryFault(now), "");
    EXPECT_EQ(fault_tests::loadFault(home), "");
}

INSTANTIATE_TEST_SUITE_P(On, TenThousandRandomKeys, ::testing::ValuesIn(Screens));

}  // namespace
