#include "exchange/record_room.h"

#include "console/flow/failure.h"
#include "exchange/record_fields.h"

namespace exchange {

RecordRoom::RecordRoom(const library::WaypointTable& table, std::string operation)
    : operation_(std::move(operation)) {
    for (int index = 1; index <= Size; ++index) {
        inUse_[index] = inUse(table, index);
        if (!inUse_[index]) ++free_;
    }
}

int RecordRoom::take(const GpxPoint& point) {
    int record = 0;
    // A second point claiming a record counts as one without.
    if (point.record && !claimed_[*point.record]) {
        record = *point.record;
        claimed_[record] = true;
        if (!inUse_[record]) --free_;
    } else {
        ++needing_;
    }
    if (needing_ > free_)
        throw console::Failure(operation_, std::to_string(needing_) +
                                               " points need a free record and the library has " +
                                               std::to_string(free_) +
                                               " free records: " + describedPoint(point) +
                                               " is the first that does not fit");
    return record;
}

}  // namespace exchange
