// The bookkeeping of the monitor's passes: the sentences shown per kind for
// the reopen rule, the value areas a pass refreshed and the blanking of
// those that stopped, the activity bar, and the state of a visit that the
// redraw starts afresh.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "console/console.h"
#include "monitor/cross_track.h"
#include "monitor/name_lookup.h"

namespace monitor {

// The sentences shown per kind, each held at 4, for the loop head's reopen
// rule; and the RMB sentences without a destination, held at 2.
class SentenceCounts {
  public:
    enum class Kind { Bwc, Bwr, Gll, Course, Xte };

    void count(Kind kind) {
        int& counted = shown_[static_cast<std::size_t>(kind)];
        if (counted < 4) ++counted;
    }
    int shown(Kind kind) const { return shown_[static_cast<std::size_t>(kind)]; }
    // True when every kind has been shown four times: the counts then
    // start again from 0.
    bool takeFullRound();

    // An RMB without a destination.
    void countMissingDestination() {
        if (emptyDestinations_ < 2) ++emptyDestinations_;
    }
    // Two RMB sentences have come without a destination.
    bool routeLost() const { return emptyDestinations_ == 2; }

  private:
    std::array<int, 5> shown_{};
    int emptyDestinations_ = 0;
};

// The value areas that the area blanking keeps track of.
enum class Area { Position, Course, Waypoint, Lower };

// Some of the four areas; all() when every one is in.
class AreaSet {
  public:
    void add(Area area) { bits_.set(static_cast<std::size_t>(area)); }
    bool has(Area area) const { return bits_.test(static_cast<std::size_t>(area)); }
    bool all() const { return bits_.all(); }

  private:
    std::bitset<4> bits_;
};

// The display updates of this pass and since the last area check, the areas
// they refreshed, and the areas that check found refreshed. The redraw starts
// them afresh, which blanks every area.
class ValueAreas {
  public:
    // A display update; a GSV refreshes no area of its own.
    void updated(Area area) {
        ++passUpdates_;
        refreshed_.add(area);
    }
    void updated() { ++passUpdates_; }

    // The area steps of the pass end: every eight display updates the DR
    // marker of the cross-track status and a new set of areas, and the
    // blanking of every area missing from it.
    void endPass(console::Console& con, const CrossTrack& crossTrack, NameBand& name);
    // Blanks every area missing from the set the last area check found.
    void blank(console::Console& con, NameBand& name) const;
    // This pass's updates, for the activity bar; the next pass counts anew.
    int takePassUpdates();

    int updatesSinceCheck() const { return updatesSinceCheck_; }
    const AreaSet& refreshed() const { return refreshed_; }
    const AreaSet& lastChecked() const { return lastChecked_; }

  private:
    void check(console::Console& con, const CrossTrack& crossTrack);

    int passUpdates_ = 0;
    int updatesSinceCheck_ = 0;
    AreaSet refreshed_;
    AreaSet lastChecked_;
};

// The bar on row 5. The redraw starts it afresh, on its ground.
class ActivityBar {
  public:
    // Advances the bar by a pass's display updates; once it reaches the end
    // of its ground it starts again.
    void advance(console::Console& con, int updates);

  private:
    int activityCount_ = -1;
};

// The counters and flags of a visit, each part kept by the class that owns
// it. The redraw starts them all afresh.
struct MonitorState {
    // Fields read as candidate headers since the port was last opened, held
    // at 32767.
    int headerReads = 0;
    SentenceCounts counts;
    ValueAreas areas;
    ActivityBar activity;
    CrossTrack crossTrack;
    NameBand name;
};

}  // namespace monitor
