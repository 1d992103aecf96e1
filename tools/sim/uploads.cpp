/*
 * Turns received sentence lines into routes. take stores each waypoint twice, in received_ for
 * later lookups by id and in pending_ until the next route is made. A route's ids gather in
 * routeIds_ until its last sentence, then are looked up; settle makes a route of the pending
 * waypoints alone. Both end in adopt, which holds back a route with the same ids as the last.
 */
#include "tools/sim/uploads.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "tools/sim/sim_error.h"

namespace sim {

namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The fields after "$", checksum removed; empty when the header's type is
// not `type`.
std::vector<std::string_view> fieldsOf(std::string_view line, std::string_view type) {
    if (line.empty() || line[0] != '$') return {};
    const auto star = line.find('*');
    if (star != std::string_view::npos) line = line.substr(0, star);
    // Empty fields are kept so that positions stay fixed: "$GPWPL,,N" gives GPWPL, an empty field
    // and N. The views point into the caller's line.
    std::vector<std::string_view> fields;
    std::size_t start = 1;
    for (;;) {
        const auto comma = line.find(',', start);
        fields.push_back(line.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const std::string_view header = fields.front();
    // Only the last three letters count, so GPWPL and ECWPL both pass as WPL.
    if (header.size() < 3 || header.substr(header.size() - 3) != type) return {};
    return fields;
}

std::optional<int> count(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number from 1 up: "3" passes, while "", "0" and "3x" give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

std::vector<std::string> idsOf(const std::vector<Waypoint>& route) {
    std::vector<std::string> ids;
    for (const Waypoint& w : route) ids.push_back(w.id);
    return ids;
}

}  // namespace

std::optional<Waypoint> parseWpl(std::string_view line) {
    const auto f = fieldsOf(line, "WPL");
    if (f.size() < 6) return std::nullopt;
    const auto latitude = parseLatitude(f[1], f[2]);
    const auto longitude = parseLongitude(f[3], f[4]);
    const std::string_view id = trim(f[5]);
    if (!latitude || !longitude || id.empty()) return std::nullopt;
    return Waypoint{std::string(id), "", {*latitude, *longitude}};
}

std::optional<RouteSentence> parseRte(std::string_view line) {
    const auto f = fieldsOf(line, "RTE");
    if (f.size() < 5) return std::nullopt;
    const auto sentences = count(f[1]);
    const auto sentence = count(f[2]);
    if (!sentences || !sentence || *sentence > *sentences) return std::nullopt;
    RouteSentence route{*sentences, *sentence, std::string(trim(f[4])), {}};
    for (std::size_t i = 5; i < f.size(); ++i)
        if (!trim(f[i]).empty()) route.ids.emplace_back(trim(f[i]));
    return route;
}

std::string UploadInbox::nameOf(const std::string& id) {
    try {
        for (const LibraryRecord& record : loadLibrary_())
            if (record.id == id) return record.name;
    } catch (const SimError&) {
        // Without a library the waypoint simply has no name.
    }
    return {};
}

std::optional<std::vector<Waypoint>> UploadInbox::take(std::string_view line) {
    if (auto waypoint = parseWpl(line)) {
        waypoint->name = nameOf(waypoint->id);
        received_[waypoint->id] = *waypoint;
        // A repeated waypoint moves to the end with its new data: A, B, A leaves B, A.
        std::erase_if(pending_, [&](const Waypoint& w) { return w.id == waypoint->id; });
        pending_.push_back(*waypoint);
        return std::nullopt;
    }
    const auto rte = parseRte(line);
    if (!rte) return std::nullopt;
    // The first sentence drops ids left over from a route that was never finished.
    if (rte->sentence == 1) routeIds_.clear();
    routeIds_.insert(routeIds_.end(), rte->ids.begin(), rte->ids.end());
    if (rte->sentence != rte->sentences) return std::nullopt;

    std::vector<LibraryRecord> library;
    try {
        library = loadLibrary_();
    } catch (const SimError&) {
        // Only the waypoints received can be sailed to then.
    }
    std::vector<Waypoint> route;
    // A received waypoint goes before the library's, and an id found in neither is left out: A, B,
    // C without B sails A, C.
    for (const std::string& id : routeIds_) {
        if (const auto known = received_.find(id); known != received_.end()) {
            route.push_back(known->second);
            continue;
        }
        const auto record =
            std::find_if(library.begin(), library.end(),
                         [&](const LibraryRecord& r) { return r.id == id && r.position; });
        if (record != library.end()) route.push_back({record->id, record->name, *record->position});
    }
    // These waypoints came before the route; left pending, they would replace it at the next quiet
    // tick.
    pending_.clear();
    routeIds_.clear();
    return adopt(std::move(route));
}

std::optional<std::vector<Waypoint>> UploadInbox::settle() {
    if (pending_.empty()) return std::nullopt;
    // Emptied before adopt decides, so a refused list is not offered again at every quiet tick.
    return adopt(std::exchange(pending_, {}));
}

// Compares ids in their order, not positions or names: B, A after A, B is a new route.
std::optional<std::vector<Waypoint>> UploadInbox::adopt(std::vector<Waypoint> route) {
    // terno sends a route once for each of its waypoints: the copies change nothing.
    if (route.empty() || idsOf(route) == adoptedIds_) return std::nullopt;
    adoptedIds_ = idsOf(route);
    return route;
}

}  // namespace sim
