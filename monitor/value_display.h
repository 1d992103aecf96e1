// The values of a recognised sentence in their screen areas, the counts and
// area flags each one sets, and the blanking of areas whose sentences have
// stopped.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "console/console.h"
#include "monitor/cross_track.h"
#include "monitor/name_lookup.h"
#include "monitor/sentences.h"

namespace monitor {

struct MonitorSession;

enum class AfterShowing { PassEnd, Redraw };

// Shows a sentence just read in the session's mode. A GGA without a fix and
// an RMB that brings a destination back ask for a redraw.
AfterShowing showSentence(console::Console& con, MonitorSession& session, SentenceType type);

// The text of every field read while there is no fix, and what is shown
// when a GGA ends that wait.
void showNoFix(console::Console& con);
void showFixRegained(console::Console& con, const SentenceValues& values);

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

// Clears what a long waypoint name left beside the name band.
void trimNameBand(console::Console& con, const NameBand& name);

}  // namespace monitor
