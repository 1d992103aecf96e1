/*
 * Scans the flags from the front; array position 0 is waypoint 1, hence the added one in
 * firstMarked().
 */
#include "transfer/mark_table.h"

#include <algorithm>

namespace transfer {

int MarkTable::count() const {
    return static_cast<int>(std::count(marks_.begin(), marks_.end(), true));
}

int MarkTable::firstMarked() const {
    const auto first = std::find(marks_.begin(), marks_.end(), true);
    return first == marks_.end() ? 0 : static_cast<int>(first - marks_.begin()) + 1;
}

}  // namespace transfer
