/*
 * Builds the words by which messages point to an element of the file; an empty name takes its
 * quotes away with it.
 */
#include "exchange/gpx_point.h"

namespace exchange {

std::string describedElement(std::string_view kind, std::string_view name, int line) {
    return std::string(kind) + (name.empty() ? "" : " \"" + std::string(name) + "\"") +
           " on line " + std::to_string(line);
}

std::string describedPoint(const GpxPoint& point) {
    return describedElement(point.inRoute ? "route point" : "waypoint", point.name, point.line);
}

}  // namespace exchange
