/*
 * Keeps whatever follows the last line end until a later feed() completes it.
 */
#include "tools/sim/line_splitter.h"

#include <utility>

namespace sim {

namespace {

constexpr std::size_t LongestLine = 65536;

}  // namespace

std::vector<std::string> LineSplitter::feed(std::string_view bytes) {
    partial_.append(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty pieces are skipped, so CR LF ends one line, even when split between two calls.
    for (std::size_t end; (end = partial_.find_first_of("\r\n", start)) != std::string::npos;
         start = end + 1)
        if (end > start) lines.push_back(partial_.substr(start, end - start));
    partial_.erase(0, start);
    if (partial_.size() > LongestLine) lines.push_back(std::exchange(partial_, {}));
    return lines;
}

}  // namespace sim
