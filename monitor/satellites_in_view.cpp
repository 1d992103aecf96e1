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
    counts_.push_back(Count{talker, signal, count});

    // Each talker's largest count, in the order the talkers were last heard.
    std::vector<const Count*> largest;
    for (const Count& c : counts_) {
        auto it = std::find_if(largest.begin(), largest.end(),
                               [&](const Count* l) { return l->talker == c.talker; });
        if (it == largest.end())
            largest.push_back(&c);
        else if (numberOf(c.text) > numberOf((*it)->text))
            *it = &c;
    }
    if (largest.size() == 1) return largest.front()->text;
    int sum = 0;
    for (const Count* c : largest) sum += numberOf(c->text);
    char text[16];
    std::snprintf(text, sizeof text, "%02d", sum);
    return text;
}

}  // namespace monitor
