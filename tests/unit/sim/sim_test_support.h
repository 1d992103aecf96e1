// Helpers of the terno-sim tests: sentences taken apart the way terno's
// monitor takes them, and small sample libraries.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/flow/failure.h"
#include "devices/receivers/field_reader.h"
#include "devices/receivers/text_bytes.h"
#include "library/waypoint_table.h"
#include "monitor/sentences.h"
#include "support/temp_dir.h"

namespace sim_testing {

struct Decoded {
    std::vector<monitor::SentenceType> types;  // in the order recognised
    monitor::SentenceValues values;            // as the last of each left them
    monitor::LogValues log;
};

// Runs the monitor's reader over `bytes`: every field read as a candidate
// header, a recognised one followed by its sentence's fields.
inline Decoded decode(const std::string& bytes, monitor::MonitorMode mode) {
    devices::TextBytes source(bytes, "read COM1");
    const monitor::FieldReader readField = [&] {
        return devices::readField(source, devices::FieldRules::Serial);
    };
    Decoded d;
    try {
        std::optional<std::string> next;
        while (next || !source.done()) {
            const std::string header = next ? *next : readField();
            next.reset();
            const auto type = monitor::recogniseSentence(header, mode);
            if (type == monitor::SentenceType::None) continue;
            d.types.push_back(type);
            next = monitor::readSentence(type, readField, d.values, d.log).nextHeader;
        }
    } catch (const console::Failure&) {
        // The bytes ended inside a sentence.
    }
    return d;
}

struct Mark {
    int place;
    const char* latitude;
    const char* longitude;
    const char* name;
};

// A whole library file, blank but for `marks`.
inline std::string libraryText(const std::vector<Mark>& marks) {
    std::string text;
    for (int place = 1; place <= library::WaypointTable::Size; ++place) {
        const char* latitude = "0000.000N";
        const char* longitude = "00000.000W";
        const char* name = "";
        for (const Mark& m : marks)
            if (m.place == place) latitude = m.latitude, longitude = m.longitude, name = m.name;
        char line[64];
        std::snprintf(line, sizeof line, "%03d,%s,%s,%-18s\r\n", place, latitude, longitude, name);
        text += line;
    }
    return text;
}

// Three forts of the Solent, waypoints 1 to 3.
inline const std::vector<Mark> SolentForts = {{1, "5043.000N", "00105.000W", "NAB TOWER"},
                                              {2, "5045.500N", "00106.000W", "NO MANS LAND FORT"},
                                              {3, "5047.000N", "00108.000W", "SPIT SAND FORT"}};

}  // namespace sim_testing
