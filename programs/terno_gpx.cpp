// terno-gpx: the waypoint library out as GPX 1.1 and GPX files into it, for
// chart plotters, planning programs and phones, and the waypoints and routes
// a receiver sends as GPX. A plain command-line tool.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "console/console.h"
#include "console/flow/interrupt.h"
#include "console/terminal/headless.h"
#include "devices/channels.h"
#include "devices/files/file_names.h"
#include "exchange/file_bytes.h"
#include "exchange/gpx_export.h"
#include "exchange/gpx_file.h"
#include "exchange/gpx_import.h"
#include "exchange/quoted_controls.h"
#include "exchange/received_gpx.h"
#include "exchange/transfer_sentences.h"
#include "library/library_file.h"
#include "programs/command_line.h"

namespace {

const char* const Program = "terno-gpx";

const char* const Help =
    "usage: terno-gpx export [LIBRARY] [-o FILE]\n"
    "       terno-gpx import [--replace] FILE.gpx [LIBRARY]\n"
    "       terno-gpx receive [PORT] [-o FILE] [--seconds N]\n"
    "       terno-gpx --help | --version\n"
    "Writes terno's waypoint library as GPX 1.1, and reads GPX files into it.\n"
    "\n"
    "LIBRARY is GPSWPT.DAT in the current directory, in any letter case, unless\n"
    "named (a file, or a directory holding GPSWPT.DAT).\n"
    "\n"
    "  export     every waypoint in use, in record order, to stdout or FILE\n"
    "  -o FILE    write to FILE, replacing it whole once all is written\n"
    "  import     every waypoint of FILE.gpx and every route's points: a point\n"
    "             exported by terno-gpx goes back to its own record, the others\n"
    "             into the free records in ascending order; tracks are skipped,\n"
    "             and so is a point the library holds already\n"
    "  --replace  import into a blank library instead of the current one\n"
    "  receive    the waypoints and routes a receiver or plotter sends ($--WPL,\n"
    "             $--RTE) as GPX 1.1, to stdout or FILE, until Ctrl+C; PORT is\n"
    "             given as TERNO_COM1 is (a device, tcp://, udp://, gpsd://),\n"
    "             and is TERNO_COM1's when not given\n"
    "  --seconds N\n"
    "             end the receive after N seconds without a waypoint or route\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "An import changes nothing when the file is not GPX, a point has no valid\n"
    "position, the points do not fit in the free records, the library is being\n"
    "edited, or the save fails. A receive writes nothing when nothing came.\n"
    "Exit status: 0 done, 1 failed (nothing changed), 2 bad usage.\n"
    "\n"
    "More in terno-gpx(1).\n";

// Every line this tool writes, but the GPX and --help: names and values of a
// file, and arguments, may hold what would drive the terminal.
void say(std::FILE* stream, const std::string& line) {
    std::fprintf(stream, "%s\n", exchange::quotedControls(line).c_str());
}

void complain(const std::string& what) {
    say(stderr, std::string(Program) + ": " + what);
}

int badUsage(const std::string& what) {
    complain(what + ". Try '" + Program + " --help'.");
    return 2;
}

std::string describe(const console::Failure& failure) {
    if (const auto* inUse = dynamic_cast<const library::LibraryInUse*>(&failure))
        return inUse->summary();
    if (const auto* shortLibrary = dynamic_cast<const library::ShortLibrary*>(&failure))
        return shortLibrary->summary();
    std::string text = "cannot " + failure.operation();
    if (!failure.subject().empty()) text += " (" + failure.subject() + ")";
    return text + ": " + failure.reason();
}

int failed(const console::Failure& failure) {
    complain(describe(failure));
    return 1;
}

// The library's directory and its name there.
struct LibraryPlace {
    std::filesystem::path directory = ".";
    std::string name = devices::LibraryFileName;
};

LibraryPlace libraryAt(const std::optional<std::string>& argument) {
    LibraryPlace place;
    if (!argument) return place;
    const std::filesystem::path path(*argument);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        place.directory = path;
    } else {
        if (path.has_parent_path()) place.directory = path.parent_path();
        place.name = path.filename().string();
    }
    return place;
}

// A console that shows nothing and has no keys: the channels' file work
// needs one, and this tool asks nothing.
struct FileWork {
    explicit FileWork(const LibraryPlace& place) : channels(con, mapOf(place)) {}

    static devices::DeviceMap mapOf(const LibraryPlace& place) {
        devices::DeviceMap map;
        map.directory = place.directory;
        return map;
    }

    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con{display, keys};
    devices::Channels channels;
};

void writeStdout(const std::string& gpx) {
    if (std::fwrite(gpx.data(), 1, gpx.size(), stdout) != gpx.size() || std::fflush(stdout) != 0)
        throw console::Failure::fromErrno("write the GPX to stdout", errno);
}

int exportLibrary(const std::vector<std::string_view>& arguments) {
    std::optional<std::string> library;
    std::optional<std::string> output;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-o" || argument == "--output") {
            if (++i == arguments.size()) return badUsage(std::string(argument) + " needs a FILE");
            output = std::string(arguments[i]);
        } else if (argument.starts_with('-') && argument != "-") {
            return badUsage("unknown option " + std::string(argument));
        } else if (library) {
            return badUsage("unexpected argument \"" + std::string(argument) + "\"");
        } else {
            library = std::string(argument);
        }
    }
    const LibraryPlace place = libraryAt(library);
    FileWork work(place);
    try {
        library::WaypointTable table;
        library::loadLibrary(work.channels, table, place.name);
        const std::string gpx = exchange::gpxOfLibrary(table);
        if (output)
            exchange::replaceFile(*output, gpx, *output);
        else
            writeStdout(gpx);
        return 0;
    } catch (const console::Failure& failure) {
        return failed(failure);
    }
}

int importFile(const std::vector<std::string_view>& arguments) {
    bool replace = false;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (!optionsEnded && argument == "--replace") {
            replace = true;
        } else if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.starts_with('-') && argument != "-") {
            return badUsage("unknown option " + std::string(argument));
        } else {
            files.emplace_back(argument);
        }
    }
    if (files.empty()) return badUsage("import needs a FILE.gpx");
    if (files.size() > 2) return badUsage("unexpected argument \"" + files[2] + "\"");
    const LibraryPlace place =
        libraryAt(files.size() == 2 ? std::optional<std::string>(files[1]) : std::nullopt);
    FileWork work(place);
    try {
        exchange::ImportRequest request;
        request.gpxName = files[0];
        request.gpx = exchange::readGpxFile(files[0], files[0]);
        request.libraryName = place.name;
        request.replace = replace;
        for (const auto& line : exchange::importGpx(work.channels, request)) say(stdout, line);
        return 0;
    } catch (const console::Failure& failure) {
        failed(failure);
        complain(devices::shownFileName(place.name) + " is unchanged.");
        return 1;
    }
}

// The receive's end by the user's Ctrl+C (or a termination signal): the
// console's waits throw console::Interrupted once it has come.
void noteSignal(int signal) {
    console::pendingSignal().store(signal);
}

void catchTermination() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

// The --seconds without a waypoint or route that end a receive.
struct QuietEnd {};

// What has come so far, on stderr: on a terminal one line, written over as
// it changes; elsewhere a line for each change.
class Progress {
  public:
    Progress() : overwrite_(::isatty(STDERR_FILENO) == 1) {}

    void show(const std::string& summary) {
        if (summary == shown_) return;
        shown_ = summary;
        if (overwrite_)
            std::fprintf(stderr, "\r%s: %s", Program, summary.c_str());
        else
            say(stderr, std::string(Program) + ": " + summary);
    }
    // Later lines start on a line of their own.
    void end() {
        if (overwrite_ && !shown_.empty()) std::fputc('\n', stderr);
        shown_.clear();
    }

  private:
    bool overwrite_;
    std::string shown_;
};

struct ReceiveOptions {
    std::optional<std::string> port;
    std::optional<std::string> output;
    std::optional<std::chrono::seconds> quiet;
};

std::optional<int> secondsOf(std::string_view text) {
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < 1)
        return std::nullopt;
    return seconds;
}

// Lines from the port until Ctrl+C, the quiet end or the port's going,
// taken into `sentences`. Returns why the port went, when it did.
std::optional<console::Failure> receiveLines(devices::Channels& channels,
                                             exchange::TransferSentences& sentences,
                                             const ReceiveOptions& options) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastTransfer = Clock::now();
    const auto checkQuiet = [&] {
        if (options.quiet && Clock::now() - lastTransfer >= *options.quiet) throw QuietEnd{};
    };
    channels.setReadWaitHook(checkQuiet);
    Progress progress;
    try {
        for (;;) {
            std::string line;
            try {
                line = channels.readLine(1);
            } catch (const console::Failure& failure) {
                if (!channels.receiving(1)) {
                    progress.end();
                    return failure;
                }
                // Five silent seconds, a receive error: the port is still there.
                continue;
            }
            if (sentences.take(line)) {
                lastTransfer = Clock::now();
                progress.show(exchange::receivedSummary(sentences.received()));
            }
            checkQuiet();
        }
    } catch (const QuietEnd&) {
    } catch (const console::Interrupted&) {
    }
    progress.end();
    return std::nullopt;
}

int receiveTransfer(const std::vector<std::string_view>& arguments) {
    ReceiveOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-o" || argument == "--output" || argument == "--seconds") {
            if (++i == arguments.size())
                return badUsage(std::string(argument) + " needs " +
                                (argument == "--seconds" ? "a number" : "a FILE"));
            if (argument != "--seconds") {
                options.output = std::string(arguments[i]);
                continue;
            }
            const auto seconds = secondsOf(arguments[i]);
            if (!seconds)
                return badUsage("--seconds needs a whole number of seconds from 1, not \"" +
                                std::string(arguments[i]) + "\"");
            options.quiet = std::chrono::seconds(*seconds);
        } else if (argument.starts_with('-')) {
            return badUsage("unknown option " + std::string(argument));
        } else if (options.port) {
            return badUsage("unexpected argument \"" + std::string(argument) + "\"");
        } else {
            options.port = std::string(arguments[i]);
        }
    }
    devices::DeviceMap map = devices::DeviceMap::fromEnvironment();
    if (options.port) std::tie(map.com1, map.com1Speed) = devices::splitSpeed(*options.port);
    const std::string portName(devices::portRow(devices::Port::Com1).name);
    const std::string shownPort = portName + " (" + (options.port ? *options.port : map.com1) + ")";
    catchTermination();
    console::HeadlessDisplay display;
    console::ScriptedKeys keys;
    console::Console con{display, keys};
    devices::Channels channels(con, map);
    exchange::TransferSentences sentences;
    std::optional<console::Failure> gone;
    // FILE's temporary is made first: a file that cannot be written is
    // known before anything is received.
    std::optional<exchange::FileReplacement> replacement;
    try {
        // The speed of a PORT given here is named as given, not as the
        // variable's.
        if (options.port && !map.com1Speed.empty() && !devices::serialSpeed(map.com1Speed))
            throw console::Failure("open " + portName, "unsupported speed " + map.com1Speed)
                .about(*options.port);
        if (options.output) replacement.emplace(*options.output, *options.output);
        channels.openChannel(1, devices::portRow(devices::Port::Com1).monitor,
                             devices::Direction::Input);
        complain("receiving on " + shownPort + "; Ctrl+C ends");
        gone = receiveLines(channels, sentences, options);
    } catch (const console::Failure& failure) {
        return failed(failure);
    } catch (const console::Interrupted&) {
    }
    if (gone) complain(shownPort + " closed: " + gone->reason());
    const exchange::Received& received = sentences.received();
    complain("received " + exchange::receivedSummary(received));
    if (received.waypoints.empty() && received.routes.empty()) {
        complain(std::string("nothing received") +
                 (options.output ? "; " + *options.output + " is unchanged" : ""));
        return 1;
    }
    const exchange::ReceivedGpx gpx = exchange::gpxOfReceived(received);
    for (const std::string& line : gpx.leftOut) complain(line);
    try {
        if (replacement)
            replacement->put(gpx.gpx);
        else
            writeStdout(gpx.gpx);
        return 0;
    } catch (const console::Failure& failure) {
        return failed(failure);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    const std::vector<std::string_view> rest(argv + std::min(argc, 2), argv + argc);
    if (command == "export") return exportLibrary(rest);
    if (command == "import") return importFile(rest);
    if (command == "receive") return receiveTransfer(rest);
    if (argc < 2) return badUsage("no command: export, import or receive");
    return programs::answerCommandLine(argc, argv, Program, Help).value_or(0);
}
