/*
 * Builds the list of waypoints to sail, in one of two ways. With a --route text, parseRouteOption
 * turns it into place numbers and routeFrom looks these up in the library; without one,
 * defaultRoute scans the library itself. Both ways check that a record has a position before it
 * becomes a Waypoint.
 */
#include "tools/sim/route.h"

#include <charconv>
#include <string>

#include "tools/sim/sim_error.h"

namespace sim {

namespace {

// Dereferences the optional position, so callers must have checked that it is set.
Waypoint waypointOf(const LibraryRecord& record) {
    return {record.id, record.name, *record.position};
}

}  // namespace

std::vector<int> parseRouteOption(std::string_view text) {
    const std::string quoted = "bad --route \"" + std::string(text) + "\": ";
    std::vector<int> places;
    std::size_t start = 0;
    // Each round takes the text up to the next comma, or to the end. An empty text, "1,,2" and the
    // trailing comma of "1,2," all yield an empty item and are refused.
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int place = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), place);
        if (item.empty() || error != std::errc() || end != item.data() + item.size())
            throw SimError(quoted + "expected waypoint numbers separated by commas");
        if (place < 1 || place > LibraryPlaces)
            throw SimError(quoted + "waypoint " + std::string(item) + " is not between 1 and " +
                           std::to_string(LibraryPlaces));
        // Compares with the previous place only: "1,2,1" is a valid way out and back, "1,1" would
        // be a leg without length.
        if (!places.empty() && places.back() == place)
            throw SimError(quoted + "waypoint " + std::string(item) + " follows itself");
        places.push_back(place);
        if (comma == std::string_view::npos) return places;
        start = comma + 1;
    }
}

std::vector<Waypoint> routeFrom(const std::vector<LibraryRecord>& library,
                                const std::vector<int>& places) {
    std::vector<Waypoint> route;
    for (int place : places) {
        if (static_cast<std::size_t>(place) > library.size())
            throw SimError("bad --route: the library holds only " + std::to_string(library.size()) +
                           " waypoints, not " + std::to_string(place));
        // Places count from 1, the vector from 0. The place must be at least 1, which
        // parseRouteOption sees to.
        const LibraryRecord& record = library[place - 1];
        if (!record.position)
            throw SimError("bad --route: waypoint " + std::to_string(place) +
                           " has no valid position in the library");
        route.push_back(waypointOf(record));
    }
    return route;
}

std::vector<Waypoint> defaultRoute(const std::vector<LibraryRecord>& library) {
    std::vector<Waypoint> route;
    for (const LibraryRecord& record : library) {
        const bool usable = !record.name.empty() && record.position;
        if (usable && route.size() < MaxRouteLength)
            route.push_back(waypointOf(record));
        else if (!route.empty())
            break;
    }
    if (route.empty()) throw SimError("the library names no waypoint to sail to; give --route");
    return route;
}

}  // namespace sim
