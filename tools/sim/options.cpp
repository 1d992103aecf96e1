/*
 * Turns the argument list into one Options value in a single pass from left to right, and holds
 * the usage text. The first command word fixes which later options are accepted, so --loop,
 * --library and --route must come after their command, while --speed, --link, --tcp, --udp and
 * --received may also come before it. Failures leave as SimError, with the offending text in the
 * message where there is one. Addresses and routes are only stored here as text.
 */
#include "tools/sim/options.h"

#include <charconv>

#include "tools/sim/sim_error.h"

namespace sim {

const char* const UsageText =
    "usage: terno-sim replay FILE [--speed N] [--loop] [--link PATH] [--received FILE]\n"
    "                        [--tcp [ADDRESS:]PORT] [--udp HOST:PORT]\n"
    "       terno-sim voyage [--library FILE] [--route N,N,...] [--speed N] [--link PATH]\n"
    "                        [--received FILE] [--tcp [ADDRESS:]PORT] [--udp HOST:PORT]\n"
    "       terno-sim library FILE\n"
    "       terno-sim --help | --version\n"
    "A receiver for terno on a pseudo-terminal, and on TCP and UDP when asked;\n"
    "the first line of output is the pty's path.\n"
    "  replay FILE      send a recorded NMEA log (lines starting with # skipped)\n"
    "                   at 4800 baud\n"
    "  voyage           sail along a route of library waypoints, sending GGA, GSA,\n"
    "                   GSV, RMC, GLL, RMB, BWC, BWR, VTG and XTE once a second\n"
    "  library FILE     write a sample GPSWPT.DAT (a route through the Solent)\n"
    "  --speed N        replay: N times the line rate; voyage: sail N times faster\n"
    "  --loop           replay: start over at the end of the log\n"
    "  --library FILE   voyage: the waypoint library (default gpswpt.dat, any case)\n"
    "  --route N,N,...  voyage: the waypoints to sail, by their numbers in the library\n"
    "                   (default: the first run of named waypoints)\n"
    "  --link PATH      make PATH a symbolic link to the pseudo-terminal\n"
    "  --received FILE  append every line received to FILE\n"
    "  --tcp [ADDRESS:]PORT  also serve the stream to any number of TCP clients,\n"
    "                   on 127.0.0.1 unless ADDRESS is given (0.0.0.0: all);\n"
    "                   clients may upload as on the pty; port 0: any free one.\n"
    "                   Prints \"tcp ADDRESS:PORT\" after the pty's path\n"
    "  --udp HOST:PORT  also send the stream as datagrams to HOST:PORT (a\n"
    "                   broadcast address too); prints \"udp HOST:PORT\"\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n"
    "terno reads it on the port that TERNO_COM1 or TERNO_COM2 names:\n"
    "  terno-sim voyage --link com1 &  TERNO_COM1=com1 terno\n"
    "  terno-sim voyage --tcp 10110 &  TERNO_COM1=tcp://127.0.0.1:10110 terno\n";

namespace {

// Accepts the text only if the number uses all of it: "2x" stops with `end` at the "x" and is
// refused, as is an empty text. from_chars ignores the locale and skips no leading blanks.
double parseSpeed(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as !(value > 0) rather than value <= 0 so that "nan", which from_chars can parse, is
    // refused as well; "inf" fails the upper limit.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 1000)
        throw SimError("bad --speed \"" + text + "\": expected a number above 0, at most 1000");
    return value;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    std::size_t i = 0;
    // Moves the loop's own index on to the value, so the loop's ++i then continues behind it. The
    // value is taken as it stands, even if it starts with a dash: "--link --loop" makes "--loop"
    // the path.
    const auto value = [&](const std::string& option) -> std::string {
        if (++i >= arguments.size()) throw SimError(option + " needs a value");
        return arguments[i];
    };
    // Kept apart from options.command, whose default is Help, so that a line without a command can
    // be told from a request for help.
    std::optional<Command> command;
    for (; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Returns a fresh Options, whose command is Help, so what was parsed before is dropped.
        // Arguments to the right are never looked at, but a bad one to the left has already
        // thrown.
        if (a == "--help" || a == "-h") return Options{};
        if (a == "--version") {
            Options version;
            version.version = true;
            return version;
        }
        // Command words count only until one is found. In "voyage replay" the second word falls
        // through to the unexpected-argument error, while in "replay voyage" it is the name of the
        // log, taken by value().
        if (!command && (a == "replay" || a == "voyage" || a == "library")) {
            command = a == "replay"   ? Command::Replay
                      : a == "voyage" ? Command::Voyage
                                      : Command::Library;
            if (*command != Command::Voyage) options.file = value(a);
        } else if (command == Command::Library) {
            throw SimError("library takes only a file name. Try 'terno-sim --help'.");
        } else if (a == "--speed") {
            options.speed = parseSpeed(value(a));
        } else if (a == "--link") {
            options.link = value(a);
        } else if (a == "--tcp") {
            options.tcp = value(a);
        } else if (a == "--udp") {
            options.udp = value(a);
        } else if (a == "--received") {
            options.received = value(a);
        } else if (a == "--loop" && command == Command::Replay) {
            options.loop = true;
        } else if (a == "--library" && command == Command::Voyage) {
            options.library = value(a);
        } else if (a == "--route" && command == Command::Voyage) {
            options.route = value(a);
        } else if (!a.empty() && a[0] == '-') {
            throw SimError("unknown option " + a + (command ? "" : " (give the command first)") +
                           ". Try 'terno-sim --help'.");
        } else {
            throw SimError("unexpected argument \"" + a + "\". Try 'terno-sim --help'.");
        }
    }
    if (!command)
        throw SimError(
            "no command: give replay FILE, voyage or library FILE. Try 'terno-sim --help'.");
    options.command = *command;
    return options;
}

}  // namespace sim
