/*
 * Reads recorded logs whole into memory. Both directory-wide loaders take their files from one
 * sorted list, so they cover the same logs in the same order. A directory without logs, or a file
 * that won't open, throws.
 */
#include "bench/nmea_corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/nmea_logs.h"

namespace bench {

namespace {

std::vector<std::filesystem::path> logsIn(const std::string& directory) {
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".log") logs.push_back(entry.path());
    // The directory iterator promises no order; sorting keeps the input the same from run to run.
    std::sort(logs.begin(), logs.end());
    if (logs.empty()) throw std::runtime_error("no .log files in " + directory);
    return logs;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    // An empty file only sets the failbit on `text`, and the result is an empty string.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string concatenatedLogs(const std::string& directory) {
    std::string bytes;
    for (const auto& log : logsIn(directory)) bytes += readAll(log);
    return bytes;
}

std::vector<std::string> sentenceLines(const std::string& path) {
    return testing_support::receiverLines(readAll(path));
}

std::vector<std::string> sentenceLinesOfLogs(const std::string& directory) {
    std::vector<std::string> lines;
    for (const auto& log : logsIn(directory)) {
        // Each file is split on its own, so a log without a final line end can't run into the next
        // one's first line.
        auto more = sentenceLines(log.string());
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

}  // namespace bench
