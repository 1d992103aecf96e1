// The recorded receiver logs kept in data/nmea (their README says where
// they come from).
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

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

}  // namespace testing_support
