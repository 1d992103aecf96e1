/*
 * Decides for each point whether it takes its own record, a free one or none, and throws once the
 * free ones cannot cover the need. A constructor first fills the table of names and positions held
 * and counts the free records; each `take` then updates both, so its answer depends on the points
 * taken before. Index 0 stands for no record throughout, which is why the arrays have one place
 * more than the table.
 */
#include "exchange/record_room.h"

#include "console/flow/failure.h"
#include "exchange/names.h"
#include "exchange/record_fields.h"

namespace exchange {

namespace {

// Unnamed at 0°0', as a fresh library has every record: nothing would tell
// the record from an empty one. A number of its own (a claimed record's
// kept field) does.
bool readsEmpty(const library::WaypointEntry& entry, int claim) {
    const library::WaypointEntry& empty = blankRecord(claim ? claim : 1);
    return entry.latitude == empty.latitude && entry.longitude == empty.longitude &&
           entry.name == empty.name && (!claim || entry.number == empty.number);
}

}  // namespace

RecordRoom::RecordRoom(const library::WaypointTable& table, std::string operation)
    : operation_(std::move(operation)) {
    for (int index = 1; index <= Size; ++index) {
        inUse_[index] = inUse(table, index);
        if (inUse_[index])
            hold(table[index], index);
        else
            ++free_;
    }
}

RecordRoom::RecordRoom(const library::WaypointTable& table, std::string operation,
                       const std::vector<GpxPoint>& points)
    : operation_(std::move(operation)), pointsKnown_(true) {
    // Claims go first: a claimed record is held with what its point will put there, and the loop
    // below then skips its present content, which is about to be replaced.
    for (const GpxPoint& point : points) {
        const int claim = claimOf(point, reserved_);
        if (!claim) continue;
        reserved_[claim] = true;
        hold(recordOfPoint(point, claim), claim);
    }
    for (int index = 1; index <= Size; ++index) {
        inUse_[index] = inUse(table, index);
        if (!inUse_[index]) ++free_;
        if (inUse_[index] && !reserved_[index]) hold(table[index], index);
    }
}

RecordRoom::Waypoint RecordRoom::waypointOf(const library::WaypointEntry& entry) {
    return {gpxName(entry.name.text()), exportedPosition(entry.latitude.text(), Axis::Latitude),
            exportedPosition(entry.longitude.text(), Axis::Longitude)};
}

int RecordRoom::claimOf(const GpxPoint& point, const std::array<bool, Size + 1>& claimed) {
    // A second point claiming a record counts as one without.
    if (!point.record || claimed[*point.record]) return 0;
    // An unnamed point at 0°0' with the usual number gets no claim here and ends as Empty in
    // `take`; with a kept number of its own it keeps its record. The record number indexes
    // `claimed` directly, so it must lie within the table.
    return readsEmpty(recordOfPoint(point, *point.record), *point.record) ? 0 : *point.record;
}

void RecordRoom::hold(const library::WaypointEntry& entry, int index) {
    const auto [at, added] = held_.emplace(waypointOf(entry), index);
    if (!added && index < at->second) at->second = index;
}

// 0 once none is left: the points then need more than there are, and the
// take that finds it so throws before any point is placed.
int RecordRoom::nextFree() {
    while (lastFree_ < Size)
        if (!inUse_[++lastFree_] && !reserved_[lastFree_]) return lastFree_;
    return 0;
}

Taking RecordRoom::take(const GpxPoint& point) {
    const int claim = claimOf(point, claimed_);
    // Record 1 can stand in where there is no claim, because the index affects only the number,
    // which is not looked at in that case.
    const library::WaypointEntry entry = recordOfPoint(point, claim ? claim : 1);
    Taking taking;
    if (claim) {
        claimed_[claim] = true;
        // Claiming an unused record uses up a free one, so a claim can also fail the check below:
        // with 2 free and 2 points needing one, it leaves 1 free for 2.
        if (!inUse_[claim]) --free_;
        if (!pointsKnown_) hold(entry, claim);
        taking = {Taking::Kind::OwnRecord, claim};
    } else if (readsEmpty(entry, 0)) {
        return {Taking::Kind::Empty, 0};
    } else if (const auto held = held_.find(waypointOf(entry)); held != held_.end()) {
        return {Taking::Kind::AlreadyHeld, held->second};
    } else {
        ++needing_;
        taking = {Taking::Kind::FreeRecord, pointsKnown_ ? nextFree() : 0};
        // Held at once, so that a later point with the same name and position takes no second
        // record. With the points not known beforehand it is held under 0, and such a later point
        // gets 0 as its record too.
        hold(entry, taking.record);
    }
    if (needing_ > free_)
        throw console::Failure(operation_, std::to_string(needing_) +
                                               " points need a free record and the library has " +
                                               std::to_string(free_) +
                                               " free records: " + describedPoint(point) +
                                               " is the first that does not fit");
    return taking;
}

}  // namespace exchange
