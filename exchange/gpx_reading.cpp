#include "exchange/gpx_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <pugixml.hpp>
#include <unordered_map>

#include "console/flow/failure.h"
#include "console/terminal/cp437_text.h"
#include "exchange/names.h"
#include "exchange/xml_names.h"
#include "exchange/xml_text.h"
#include "library/library_file.h"

namespace exchange {

namespace {

// pugixml's own parse but for the escapes, which xml_text.h expands.
constexpr unsigned ParseOptions = pugi::parse_default & ~pugi::parse_escapes;

std::string quotedText(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

constexpr std::array<std::string_view, 5> OwnElementNames{"record", "number", "latitude",
                                                          "longitude", "blank-name"};

// Our own elements of a point, found in one look over it: in its
// <extensions>, or right inside it, where gpsbabel moves them; the first of
// each name.
class OwnElements {
  public:
    OwnElements(const pugi::xml_node& point, const NamespaceScope& inside) {
        for (const pugi::xml_node child : point.children()) {
            keep(child, inside);
            if (isGpxElement(child, inside, "extensions")) {
                const NamespaceScope extensions(child, &inside);
                for (const pugi::xml_node inner : child.children()) keep(inner, extensions);
            }
        }
    }

    pugi::xml_node operator[](std::string_view name) const {
        return found_[std::find(OwnElementNames.begin(), OwnElementNames.end(), name) -
                      OwnElementNames.begin()];
    }

  private:
    void keep(const pugi::xml_node& node, const NamespaceScope& outer) {
        for (std::size_t i = 0; i < OwnElementNames.size(); ++i)
            if (!found_[i] && isTernoElement(node, outer, OwnElementNames[i])) found_[i] = node;
    }

    std::array<pugi::xml_node, OwnElementNames.size()> found_;
};

std::optional<int> recordOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    int record = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), record);
    if (error != std::errc() || end != text->data() + text->size() || record < 1 || record > 500)
        return std::nullopt;
    return record;
}

// A field kept by our export, back in code page 437 and as the library file
// can hold it: a file from elsewhere may put anything there.
std::optional<std::string> fieldOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return library::asSaved(console::cp437::fromUtf8(*text), false);
}

// What tells a route point that repeats a point read already: its position
// and name.
std::string identity(const GpxPoint& point) {
    return std::to_string(point.latitude) + "," + std::to_string(point.longitude) + "," +
           point.name;
}

class Reader {
  public:
    Reader(const std::string& bytes, const std::string& shownName, const PointCheck& check)
        : bytes_(bytes), operation_("read " + shownName), check_(check) {}

    GpxContents read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed =
            document.load_buffer(bytes_.data(), bytes_.size(), ParseOptions);
        // pugixml takes a NUL for the end of the text it is in, and reports
        // whatever that leaves unfinished. In UTF-16 and UTF-32 NUL bytes
        // are parts of characters.
        const bool byteEncoded =
            parsed.encoding == pugi::encoding_utf8 || parsed.encoding == pugi::encoding_latin1;
        if (const auto nul = bytes_.find('\0'); byteEncoded && nul != std::string::npos)
            throw console::Failure(operation_, "not XML: a NUL byte at " +
                                                   where(static_cast<std::ptrdiff_t>(nul)) +
                                                   ", which XML does not allow");
        if (!parsed)
            throw console::Failure(operation_, std::string("not XML: ") + parsed.description() +
                                                   " at " + where(parsed.offset));
        const pugi::xml_node root = document.document_element();
        if (const std::string uri = namespaceOf(root, nullptr);
            localName(root) != "gpx" || !isGpxNamespace(uri)) {
            throw console::Failure(operation_, "not a GPX 1.1 file: its root element is <" +
                                                   std::string(root.name()) + "> " +
                                                   (uri.empty() ? "in no namespace" : "in " + uri) +
                                                   ", not <gpx> in " + Gpx11Namespace);
        }
        const NamespaceScope inRoot(root, nullptr);
        for (const pugi::xml_node child : root.children()) {
            if (isGpxElement(child, inRoot, "wpt")) take(point(child, inRoot, false));
            if (isGpxElement(child, inRoot, "rte")) {
                const NamespaceScope inRoute(child, &inRoot);
                for (const pugi::xml_node rtept : child.children())
                    if (isGpxElement(rtept, inRoute, "rtept")) routePoint(rtept, inRoute);
            }
            if (isGpxElement(child, inRoot, "trk")) track(child, inRoot);
        }
        return std::move(contents_);
    }

  private:
    // "line 12, column 3" of an offset into the file.
    std::string where(std::ptrdiff_t offset) const {
        const auto end = bytes_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, bytes_.size());
        const auto lineStart = std::find(std::make_reverse_iterator(end), bytes_.rend(), '\n');
        return "line " + std::to_string(lineOf(offset)) + ", column " +
               std::to_string(std::distance(lineStart.base(), end) + 1);
    }

    // Asked for in the order of the file, but for a failure's, so each line
    // is counted once.
    int lineOf(std::ptrdiff_t offset) const {
        offset = std::clamp<std::ptrdiff_t>(offset, 0, bytes_.size());
        if (offset < countedTo_) countedTo_ = 0, linesBefore_ = 0;
        linesBefore_ += std::count(bytes_.begin() + countedTo_, bytes_.begin() + offset, '\n');
        countedTo_ = offset;
        return 1 + static_cast<int>(linesBefore_);
    }

    // Raw character data or an attribute's value of `element`, named `name`,
    // with its escapes expanded; refused when it holds an entity, which
    // terno-gpx never expands.
    std::string expanded(std::string_view raw, const pugi::xml_node& element,
                         const std::string& name, const std::string& what) const {
        XmlText text = expandedText(raw);
        if (!text.undefinedEntity.empty())
            throw console::Failure(operation_, describe(element, name) +
                                                   " has the undefined entity " +
                                                   text.undefinedEntity + " in its " + what +
                                                   " (terno-gpx reads no DTD: it knows &amp; "
                                                   "&lt; &gt; &quot; &apos;)");
        return std::move(text.text);
    }

    // All the character data of `inner`, our own element or the name of
    // `element`; a CDATA section's as it is.
    std::string textOf(const pugi::xml_node& inner, const pugi::xml_node& element,
                       const std::string& name, const std::string& what) const {
        std::string text;
        for (const pugi::xml_node child : inner.children()) {
            if (child.type() == pugi::node_pcdata)
                text += expanded(child.value(), element, name, what);
            if (child.type() == pugi::node_cdata) text += child.value();
        }
        return text;
    }

    // The name of `element`, whose own scope is `inside`.
    std::string nameOf(const pugi::xml_node& element, const NamespaceScope& inside) const {
        for (const pugi::xml_node child : element.children())
            if (isGpxElement(child, inside, "name")) return textOf(child, element, "", "name");
        return "";
    }

    // The text of our own element `what` of a point, none when it has none.
    std::optional<std::string> ternoText(const OwnElements& own, const pugi::xml_node& element,
                                         const std::string& name, const char* what) const {
        const pugi::xml_node found = own[what];
        if (!found) return std::nullopt;
        return textOf(found, element, name, std::string(TernoPrefix) + ":" + what);
    }

    std::string describe(const pugi::xml_node& element, const std::string& name) const {
        const std::string_view local = localName(element);
        const char* kind = local == "wpt" ? "waypoint" : local == "trk" ? "track" : "route point";
        return describedElement(kind, name, lineOf(element.offset_debug()));
    }

    Thousandths position(const pugi::xml_node& element, const std::string& name,
                         const char* attribute, Axis axis) const {
        const char* what = axis == Axis::Latitude ? "latitude" : "longitude";
        const pugi::xml_attribute value = element.attribute(attribute);
        if (!value) throw console::Failure(operation_, describe(element, name) + " has no " + what);
        const std::string text = expanded(value.value(), element, name, what);
        if (const auto position = positionOfDegrees(text, axis)) return *position;
        throw console::Failure(
            operation_, describe(element, name) + " has the " + what + " " + quotedText(text) +
                            ", not a number from " +
                            (axis == Axis::Latitude ? "-90 to 90" : "-180 to 180"));
    }

    GpxPoint point(const pugi::xml_node& element, const NamespaceScope& outer, bool inRoute) const {
        const NamespaceScope inside(element, &outer);
        GpxPoint point;
        point.name = nameOf(element, inside);
        point.latitude = position(element, point.name, "lat", Axis::Latitude);
        point.longitude = position(element, point.name, "lon", Axis::Longitude);
        const OwnElements own(element, inside);
        point.record = recordOf(ternoText(own, element, point.name, "record"));
        point.numberField = fieldOf(ternoText(own, element, point.name, "number"));
        point.latitudeField = fieldOf(ternoText(own, element, point.name, "latitude"));
        point.longitudeField = fieldOf(ternoText(own, element, point.name, "longitude"));
        point.nameBlank = static_cast<bool>(own["blank-name"]);
        point.line = lineOf(element.offset_debug());
        point.inRoute = inRoute;
        return point;
    }

    void take(GpxPoint read) {
        if (check_) check_(read);
        seen_.emplace(identity(read), contents_.points.size());
        contents_.points.push_back(std::move(read));
    }

    void routePoint(const pugi::xml_node& element, const NamespaceScope& outer) {
        GpxPoint read = point(element, outer, true);
        const auto same = seen_.find(identity(read));
        if (same == seen_.end()) {
            take(std::move(read));
            return;
        }
        const GpxPoint& earlier = contents_.points[same->second];
        contents_.skipped.push_back(describedPoint(read) + ": the same as the " +
                                    (earlier.inRoute ? "route point" : "waypoint") + " on line " +
                                    std::to_string(earlier.line));
    }

    void track(const pugi::xml_node& element, const NamespaceScope& outer) {
        const NamespaceScope inTrack(element, &outer);
        int points = 0;
        for (const pugi::xml_node segment : element.children()) {
            if (!isGpxElement(segment, inTrack, "trkseg")) continue;
            const NamespaceScope inSegment(segment, &inTrack);
            for (const pugi::xml_node trkpt : segment.children())
                if (isGpxElement(trkpt, inSegment, "trkpt")) ++points;
        }
        contents_.skipped.push_back(describe(element, nameOf(element, inTrack)) + " (" +
                                    std::to_string(points) +
                                    " points): the library holds waypoints, not tracks");
    }

    const std::string& bytes_;
    std::string operation_;
    const PointCheck& check_;
    GpxContents contents_;
    // Each point read so far by its identity, to its place in the points.
    std::unordered_map<std::string, std::size_t> seen_;
    // How far lineOf has counted, and the line ends before there.
    mutable std::ptrdiff_t countedTo_ = 0;
    mutable std::ptrdiff_t linesBefore_ = 0;
};

}  // namespace

GpxContents readGpx(const std::string& bytes, const std::string& shownName,
                    const PointCheck& check) {
    return Reader(bytes, shownName, check).read();
}

}  // namespace exchange
