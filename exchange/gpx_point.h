// A point as a GPX file gives it, on its way into the library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange/coordinates.h"

namespace exchange {

struct GpxPoint {
    // UTF-8, as the file has it; empty when it has none.
    std::string name;
    Thousandths latitude = 0;
    Thousandths longitude = 0;
    // The record TERNO's export took it from (1 to 500).
    std::optional<int> record;
    // Fields of that record, in code page 437, that its position and
    // record number alone would not give back (see record_fields.h).
    std::optional<std::string> numberField;
    std::optional<std::string> latitudeField;
    std::optional<std::string> longitudeField;
    // The record's name was blank.
    bool nameBlank = false;
    // Where the point begins in the file, for messages.
    int line = 0;
    bool inRoute = false;
};

// How messages name an element of a file: "waypoint \"NAB\" on line 12",
// "track on line 30" (no name).
std::string describedElement(std::string_view kind, std::string_view name, int line);
std::string describedPoint(const GpxPoint& point);

}  // namespace exchange
