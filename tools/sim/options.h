// terno-sim's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sim {

enum class Command { Help, Replay, Voyage, Library };

struct Options {
    Command command = Command::Help;
    std::string file;  // the log to replay, or the sample library to write
    double speed = 1;
    bool loop = false;
    std::string library = "gpswpt.dat";  // voyage
    std::optional<std::string> route;
    std::string link;
    std::string received;
    std::string tcp;  // [ADDRESS:]PORT to serve, loopback unless an address is given
    std::string udp;  // HOST:PORT to send datagrams to
    // --version: say the version instead of the command.
    bool version = false;
};

// The arguments after the program name. Throws SimError with the line to
// show for anything it cannot take.
Options parseOptions(const std::vector<std::string>& arguments);

extern const char* const UsageText;

}  // namespace sim
