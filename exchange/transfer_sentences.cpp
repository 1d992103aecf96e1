#include "exchange/transfer_sentences.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "console/terminal/cp437_text.h"
#include "console/terminal/utf8.h"
#include "devices/letter_case.h"
#include "devices/nmea_checksum.h"

namespace exchange {

namespace {

enum class SentenceKind { Waypoint, Route };

struct KindRow {
    SentenceKind kind;
    // The sentence's formatter, after its two letters of talker.
    std::string_view formatter;
};

constexpr KindRow Kinds[] = {
    {SentenceKind::Waypoint, "WPL"},
    {SentenceKind::Route, "RTE"},
};

// The most parts a route's set may have: a two-digit count.
constexpr int MostRouteParts = 99;

// The sentence from its "$" to before its checksum, when the line holds
// one whose checksum, if it has one, is right; what comes before the "$"
// is the tail of something earlier, and blanks after the sentence are no
// part of it. `checksumWrong` tells a sentence refused for its checksum.
std::optional<std::string_view> sentenceOf(std::string_view line, bool& checksumWrong) {
    checksumWrong = false;
    const std::size_t start = line.rfind('$');
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view sentence = line.substr(start);
    while (!sentence.empty() && sentence.back() == ' ') sentence.remove_suffix(1);
    const std::size_t star = sentence.find('*');
    if (star == std::string_view::npos) return sentence;
    // A sender may write the checksum's hexadecimal digits in lower case.
    const std::string sum = devices::upperCase(sentence.substr(star + 1));
    checksumWrong = sum != devices::nmeaChecksum(sentence.substr(1, star - 1));
    return sentence.substr(0, star);
}

std::vector<std::string_view> fieldsOf(std::string_view sentence) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = sentence.find(',');
        fields.push_back(sentence.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        sentence.remove_prefix(comma + 1);
    }
}

// The kind an address names ("$GPWPL", "$IIRTE"): a talker of two capital
// letters or digits, then the formatter.
std::optional<SentenceKind> kindOf(std::string_view address) {
    if (address.size() != 6) return std::nullopt;
    const auto talkerLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    if (!talkerLetter(address[1]) || !talkerLetter(address[2])) return std::nullopt;
    for (const KindRow& row : Kinds)
        if (address.substr(3) == row.formatter) return row.kind;
    return std::nullopt;
}

// A sentence is printable: a control character is noise on the line.
bool printable(std::string_view sentence) {
    return std::none_of(sentence.begin(), sentence.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// A name as sent, in UTF-8: most senders send ASCII; bytes that are not
// UTF-8 are taken for code page 437, as TERNO's library holds its names.
std::string nameOf(std::string_view sent) {
    for (std::size_t at = 0; at < sent.size();)
        if (console::nextCharacter(sent, at) == console::NotUtf8)
            return console::cp437::toUtf8(sent);
    return std::string(sent);
}

std::optional<int> countOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > MostRouteParts)
        return std::nullopt;
    return value;
}

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

bool TransferSentences::take(std::string_view line) {
    bool checksumWrong = false;
    const std::optional<std::string_view> sentence = sentenceOf(line, checksumWrong);
    if (!sentence) return false;
    const std::vector<std::string_view> fields = fieldsOf(*sentence);
    const std::optional<SentenceKind> kind = kindOf(fields.front());
    if (!kind) return false;
    const bool taken =
        !checksumWrong && printable(*sentence) &&
        (*kind == SentenceKind::Waypoint ? takeWaypoint(fields) : takeRoutePart(fields));
    if (!taken) ++received_.refused;
    return true;
}

// $--WPL,llll.ll,a,yyyyy.yy,a,c--c
bool TransferSentences::takeWaypoint(const std::vector<std::string_view>& fields) {
    if (fields.size() != 6) return false;
    const auto latitude = positionOfNmea(fields[1], fields[2], Axis::Latitude);
    const auto longitude = positionOfNmea(fields[3], fields[4], Axis::Longitude);
    if (!latitude || !longitude) return false;
    ReceivedWaypoint waypoint{nameOf(fields[5]), *latitude, *longitude};
    auto& waypoints = received_.waypoints;
    const auto [at, added] = waypointAt_.try_emplace(waypoint.name, waypoints.size());
    if (added)
        waypoints.push_back(std::move(waypoint));
    else
        waypoints[at->second] = std::move(waypoint);
    return true;
}

// $--RTE,total,number,c|w,route-id,wp1,wp2,...: the first part starts the
// route afresh, each next one adds to it, the last completes it.
bool TransferSentences::takeRoutePart(const std::vector<std::string_view>& fields) {
    if (fields.size() < 5) return false;
    const auto total = countOf(fields[1]);
    const auto number = countOf(fields[2]);
    if (!total || !number || *number > *total) return false;
    if (fields[3] != "c" && fields[3] != "C" && fields[3] != "w" && fields[3] != "W") return false;
    const std::string id = nameOf(fields[4]);
    auto partial = std::find_if(partial_.begin(), partial_.end(),
                                [&](const PartialRoute& p) { return p.route.id == id; });
    if (*number == 1) {
        if (partial == partial_.end()) partial = partial_.insert(partial_.end(), PartialRoute{});
        *partial = PartialRoute{ReceivedRoute{id, {}}, *total, 1};
    } else if (partial == partial_.end() || partial->total != *total || partial->next != *number) {
        // A part whose set began elsewhere, or went missing on the way.
        if (partial != partial_.end()) partial_.erase(partial);
        return false;
    }
    for (std::size_t at = 5; at < fields.size(); ++at)
        if (!fields[at].empty()) partial->route.points.push_back(nameOf(fields[at]));
    if (++partial->next <= *total) return true;
    ReceivedRoute route = std::move(partial->route);
    partial_.erase(partial);
    complete(std::move(route));
    return true;
}

void TransferSentences::complete(ReceivedRoute route) {
    auto& routes = received_.routes;
    const auto same = std::find_if(routes.begin(), routes.end(),
                                   [&](const ReceivedRoute& r) { return r.id == route.id; });
    if (same != routes.end())
        *same = std::move(route);
    else
        routes.push_back(std::move(route));
}

std::string receivedSummary(const Received& received) {
    return counted(static_cast<int>(received.waypoints.size()), "waypoint", "waypoints") + ", " +
           counted(static_cast<int>(received.routes.size()), "route", "routes") + ", " +
           std::to_string(received.refused) + " refused";
}

}  // namespace exchange
