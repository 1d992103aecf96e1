/*
 * Loads a whole log into memory as a list of lines, dropping empty ones and those whose first
 * character is "#".
 */
#include "tools/sim/replay_log.h"

#include <fstream>

#include "tools/sim/sim_error.h"

namespace sim {

std::vector<std::string> readReplayLog(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SimError("cannot read the log " + path.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    if (lines.empty()) throw SimError("the log " + path.string() + " holds no sentence to send");
    return lines;
}

}  // namespace sim
