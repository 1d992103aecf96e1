#include "transfer/upload_sentences.h"

#include <array>
#include <cstdint>

#include "console/terminal/cp437.h"
#include "devices/nmea_checksum.h"

namespace transfer {

namespace {

// The characters NMEA 0183 keeps for its own framing, which no field may
// hold; the ASCII stand-ins of code page 437 include some of them.
constexpr std::string_view Reserved = "$*,!\\^~";

// A waypoint's latitude and longitude split into value and hemisphere, as
// the library's fixed-width fields lay them out.
std::array<std::string_view, 4> coordinateFields(const library::WaypointEntry& entry) {
    const std::string_view latitude = entry.latitude.text();
    const std::string_view longitude = entry.longitude.text();
    return {latitude.substr(0, 8), latitude.substr(8, 1), longitude.substr(0, 9),
            longitude.substr(9, 1)};
}

// `text` with ",id" for each ID.
std::string joined(std::string text, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) text.append(",").append(id);
    return text;
}

}  // namespace

std::string classicId(const library::WaypointEntry& entry) {
    return std::string(entry.number.text());
}

std::string waypointSentence(const library::WaypointEntry& entry) {
    std::string sentence = "$GPWPL";
    for (const std::string_view field : coordinateFields(entry)) sentence.append(",").append(field);
    return sentence.append(",").append(classicId(entry));
}

std::string classicRouteSentence(std::string_view kind, std::string_view number,
                                 const std::vector<std::string>& ids) {
    return joined("$GPRTE,1,1," + std::string(kind) + "," + std::string(number), ids);
}

std::string nmeaSentence(std::string_view content) {
    return devices::checksummed(content) + "\r\n";
}

std::string nmeaField(std::string_view text) {
    std::string field;
    for (const char c : text) {
        const char ascii = console::cp437::toAscii(static_cast<std::uint8_t>(c));
        field.push_back(Reserved.find(ascii) == std::string_view::npos ? ascii : ' ');
    }
    field = library::withoutPadding(field);
    field.erase(0, field.find_first_not_of(' '));
    return field;
}

std::string nmeaId(const library::WaypointEntry& entry) {
    const std::string name = nmeaField(entry.name.text());
    return name.empty() ? nmeaField(entry.number.text()) : name;
}

std::string nmeaWaypointSentence(const library::WaypointEntry& entry) {
    std::string content = "GPWPL";
    for (const std::string_view field : coordinateFields(entry))
        content.append(",").append(nmeaField(field));
    return nmeaSentence(content.append(",").append(nmeaId(entry)));
}

std::vector<std::string> nmeaRouteSentences(std::string_view kind, std::string_view number,
                                            const std::vector<std::string>& ids) {
    const std::string route = std::string(kind) + "," + std::string(number);
    const std::size_t framing = nmeaSentence("").size();
    // The IDs are shared out for a count of sentences of `digits` digits;
    // should the count come out longer, they are shared out again.
    for (std::size_t digits = 1;; ++digits) {
        const std::string widest(digits, '9');
        const std::size_t heading = ("GPRTE," + widest + "," + widest + "," + route).size();
        const std::size_t room = NmeaSentenceLimit - framing - heading;
        std::vector<std::vector<std::string>> shares(1);
        std::size_t used = 0;
        for (const std::string& id : ids) {
            if (used > 0 && used + 1 + id.size() > room) {
                shares.emplace_back();
                used = 0;
            }
            shares.back().push_back(id);
            used += 1 + id.size();
        }
        const std::string total = std::to_string(shares.size());
        if (total.size() > digits) continue;
        std::vector<std::string> sentences;
        for (std::size_t n = 1; n <= shares.size(); ++n)
            sentences.push_back(nmeaSentence(
                joined("GPRTE," + total + "," + std::to_string(n) + "," + route, shares[n - 1])));
        return sentences;
    }
}

}  // namespace transfer
