// The recorded receiver logs kept in data/nmea (their README says where
// they come from).
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// The whole log as bytes; a missing log is an error, never an empty test.
inline std::string readNmeaLog(const std::string& name) {
    const std::string path = std::string(TERNO_NMEA_LOGS) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("no recorded log " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The receiver's lines of a log's text, without their line ends; comments
// left out.
inline std::vector<std::string> receiverLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// The receiver's lines of a recorded log.
inline std::vector<std::string> nmeaLogLines(const std::string& name) {
    return receiverLines(readNmeaLog(name));
}

}  // namespace testing_support
