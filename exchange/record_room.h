// The records a file's points take, counted point by point as they are
// read: a point of TERNO's export claims its own record, a point that a
// record holds already (the same name and position, as the record keeps
// them) or that would read as an empty record takes none, and every other
// point needs a free one (not in use and not claimed). Counted so, a file
// with more points than fit is refused at the first point that does not,
// however many follow.
#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/gpx_point.h"
#include "library/waypoint_table.h"

namespace exchange {

// What a point takes.
struct Taking {
    enum class Kind {
        OwnRecord,    // the record it was exported from
        FreeRecord,   // a free one
        AlreadyHeld,  // none: `record` holds its name and position
        Empty,        // none: unnamed at 0°0', it would read as an empty record
    };
    Kind kind = Kind::FreeRecord;
    // The record it goes to or is held in; 0 for a free record while the
    // points to come are unknown, and for an empty one.
    int record = 0;
};

class RecordRoom {
  public:
    // For points taken as they are read. Failures name `operation` ("import w.gpx").
    RecordRoom(const library::WaypointTable& table, std::string operation);
    // For `points`, all known beforehand: a record one of them claims holds
    // what that point puts there, and the points in need of a free record
    // are given theirs in ascending order.
    RecordRoom(const library::WaypointTable& table, std::string operation,
               const std::vector<GpxPoint>& points);

    // Throws console::Failure when the points taken so far need more free
    // records than are left.
    Taking take(const GpxPoint& point);

  private:
    static constexpr int Size = library::WaypointTable::Size;
    // A record's name and position as the library means them.
    using Waypoint = std::tuple<std::string, Thousandths, Thousandths>;

    static Waypoint waypointOf(const library::WaypointEntry& entry);
    // The record `point` claims, or 0 when it claims none, another point
    // has claimed its record before it, or it would leave that record
    // reading as empty.
    static int claimOf(const GpxPoint& point, const std::array<bool, Size + 1>& claimed);
    void hold(const library::WaypointEntry& entry, int index);
    int nextFree();

    std::string operation_;
    std::array<bool, Size + 1> inUse_{};
    std::array<bool, Size + 1> claimed_{};
    // Claimed by one of the points known beforehand.
    std::array<bool, Size + 1> reserved_{};
    bool pointsKnown_ = false;
    // The lowest record holding each name and position.
    std::map<Waypoint, int> held_;
    int free_ = 0;
    int needing_ = 0;
    int lastFree_ = 0;
};

}  // namespace exchange
