/*
 * Turns received waypoints and routes into GPX text in two passes. The first writes the waypoints
 * and indexes them by name; the second takes each route point's position from that index, so it
 * has to come after.
 */
#include "exchange/received_gpx.h"

#include <unordered_map>

#include "exchange/gpx_writing.h"

namespace exchange {

ReceivedGpx gpxOfReceived(const Received& received) {
    ReceivedGpx result;
    pugi::xml_document document;
    pugi::xml_node gpx = startGpx(document);
    std::unordered_map<std::string, const ReceivedWaypoint*> byName;
    for (const ReceivedWaypoint& waypoint : received.waypoints) {
        addPoint(gpx, "wpt", waypoint.latitude, waypoint.longitude, waypoint.name);
        // The index points into `received.waypoints`; were a name there twice, the first would
        // count.
        byName.emplace(waypoint.name, &waypoint);
    }
    for (const ReceivedRoute& route : received.routes) {
        // Added before any point is looked up, so a route with no known point still appears,
        // empty.
        pugi::xml_node rte = gpx.append_child("rte");
        if (!route.id.empty()) rte.append_child("name").text().set(route.id.c_str());
        for (const std::string& name : route.points) {
            const auto found = byName.find(name);
            if (found == byName.end()) {
                result.leftOut.push_back("route \"" + route.id + "\" names waypoint \"" + name +
                                         "\", which was not received; left out");
                continue;
            }
            addPoint(rte, "rtept", found->second->latitude, found->second->longitude, name);
        }
    }
    result.gpx = gpxText(document);
    return result;
}

}  // namespace exchange
