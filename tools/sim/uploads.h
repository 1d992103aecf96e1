// Waypoints and routes sent to the receiver ("$GPWPL", "$GPRTE", as
// terno's transfer screen uploads them) turned into the vessel's next route.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/library_reader.h"

namespace sim {

struct RouteSentence {
    int sentences = 0;  // how many carry the route
    int sentence = 0;   // which one this is
    std::string routeId;
    std::vector<std::string> ids;
};

// A line as received, checksum optional, any talker; none when it is not a
// well-formed sentence of that type. A WPL's waypoint has no name.
std::optional<Waypoint> parseWpl(std::string_view line);
std::optional<RouteSentence> parseRte(std::string_view line);

// Collects uploads. An RTE is resolved at once against the waypoints
// received before and then the library; waypoints uploaded without a route
// become the route once the line has been quiet for a tick.
class UploadInbox {
  public:
    using LibraryLoader = std::function<std::vector<LibraryRecord>()>;
    explicit UploadInbox(LibraryLoader loadLibrary) : loadLibrary_(std::move(loadLibrary)) {}

    // A new route when this line completes one that differs from the last.
    std::optional<std::vector<Waypoint>> take(std::string_view line);
    // At a tick with nothing received since the last one.
    std::optional<std::vector<Waypoint>> settle();

  private:
    std::optional<std::vector<Waypoint>> adopt(std::vector<Waypoint> route);
    std::string nameOf(const std::string& id);

    LibraryLoader loadLibrary_;
    std::map<std::string, Waypoint> received_;
    std::vector<Waypoint> pending_;
    std::vector<std::string> routeIds_;
    std::vector<std::string> adoptedIds_;
};

}  // namespace sim
