// The waypoint library in memory: 500 entries of four fixed-width fields,
// indexed 1 to 500 in file order.
#pragma once

#include <array>
#include <string>

#include "library/fixed_text.h"

namespace library {

struct WaypointEntry {
    FixedText<3> number;
    FixedText<9> latitude;    // DDMM.MMMH
    FixedText<10> longitude;  // DDDMM.MMMH
    FixedText<18> name;

    bool operator==(const WaypointEntry&) const = default;
};

// "005": the number a fresh library gives record `index`.
std::string recordNumber(int index);

class WaypointTable {
  public:
    static constexpr int Size = 500;

    // The entries as a fresh library holds them: numbers "001" to "500",
    // zero coordinates, blank names.
    WaypointTable();

    // `index` runs from 1 to 500; any other throws std::out_of_range.
    WaypointEntry& operator[](int index) { return entries_.at(index - 1); }
    const WaypointEntry& operator[](int index) const { return entries_.at(index - 1); }

    bool operator==(const WaypointTable&) const = default;

  private:
    std::array<WaypointEntry, Size> entries_;
};

}  // namespace library
