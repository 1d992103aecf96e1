// The recorded receiver logs as benchmark input: the raw bytes for the field
// reader, the receiver's lines for the monitor.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Every log in the directory, in name order, one after the other.
std::string concatenatedLogs(const std::string& directory);
// The file's lines without their line ends, lines starting with '#' left out.
std::vector<std::string> sentenceLines(const std::string& path);
// The same for every log in the directory.
std::vector<std::string> sentenceLinesOfLogs(const std::string& directory);

}  // namespace bench
