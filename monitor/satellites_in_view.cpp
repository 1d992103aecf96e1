#include "monitor/satellites_in_view.h"

#include <algorithm>
#include <cstdio>

namespace monitor {

namespace {

// More talkers and signals than any receiver has: damaged talkers cannot
// grow the table without bound.
constexpr std::size_t MostCounts = 32;

int numberOf(const std::string& text) {
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = std::min(n * 10 + (c - '0'), 999);
    }
    return n;
}

}  // namespace

std::string SatellitesInView::note(const std::string& talker, const std::string& signal,
                                   const std::string& count) {
    const auto same = [&](const Count& c) { return c.talker == talker && c.signal == signal; };
    std::erase_if(counts_, same);
    if (counts_.size() == MostCounts) counts_.erase(counts_.begin());
    counts_.push_back(Count{talker, signal, count, numberOf(count)});

    // Each talker's largest count: the one of its counts that no other of
    // its counts beats, earlier ones winning ties.
    const auto largestOfItsTalker = [this](std::size_t i) {
        for (std::size_t j = 0; j < counts_.size(); ++j) {
            if (j == i || counts_[j].talker != counts_[i].talker) continue;
            const int other = counts_[j].number;
            const int mine = counts_[i].number;
            if (other > mine || (other == mine && j < i)) return false;
        }
        return true;
    };
    std::size_t talkers = 0;
    std::size_t single = 0;
    int sum = 0;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        if (!largestOfItsTalker(i)) continue;
        ++talkers;
        single = i;
        sum += counts_[i].number;
    }
    if (talkers == 1) return counts_[single].text;
    char text[16];
    std::snprintf(text, sizeof text, "%02d", sum);
    return text;
}

}  // namespace monitor
