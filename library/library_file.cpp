/*
 * Moves the waypoint table between memory and its comma-separated file. Loading reads the fields
 * in file order, passes each through asSaved and lets FixedText pad or cut it to its width; saving
 * joins the stored fields as they are. The two saves differ only in how they open the channel and
 * share writeRecords. An editor calls libraryVersion before loadLibrary and keeps the result in
 * the guard it hands to its saves.
 */
#include "library/library_file.h"

#include "devices/receivers/field_reader.h"
#include "devices/files/file_names.h"

namespace library {

namespace {

// Loads and saves share this number, so each closes it before opening it.
constexpr int Channel = 1;

// The table on channel #1, open for a replacement, which the close puts
// in place; then every channel is closed.
void writeRecords(devices::Channels& channels, const WaypointTable& table) {
    try {
        for (int index = 1; index <= WaypointTable::Size; ++index) {
            const WaypointEntry& entry = table[index];
            std::string line;
            // The widths 3, 9, 10 and 18 and three commas make 43 characters.
            line.reserve(43);
            line.append(entry.number.text()).append(",");
            line.append(entry.latitude.text()).append(",");
            line.append(entry.longitude.text()).append(",");
            line.append(entry.name.text());
            channels.writeLine(Channel, line);
        }
    } catch (...) {
        // Whatever ended the save, the old file stays as it was.
        channels.abandonChannel(Channel);
        throw;
    }
    channels.closeAllChannels();
}

}  // namespace

std::string asSaved(std::string_view field, bool isName) {
    std::string text;
    text.reserve(field.size());
    for (const char c : field) {
        switch (c) {
            // Del in the editor leaves a zero byte at the end of a name; with it dropped here, the
            // padding in assign fills the place with a blank.
            case '\0':
                break;
            case ',':
            case '\r':
            case '\n':
            case '\x1a':  // Ctrl+Z ends a file's data; the reader never gives it
                text.push_back(' ');
                break;
            case '"':
                text.push_back(isName ? ' ' : c);
                break;
            default:
                text.push_back(c);
                break;
        }
    }
    // Runs after the replacements, so a comma that became a leading blank goes too: ",AB" gives
    // "AB". A text of nothing but such characters ends empty, and assign turns that into blanks.
    const auto first = text.find_first_not_of(" \t\"");
    text.erase(0, first == std::string::npos ? text.size() : first);
    return text;
}

ShortLibrary::ShortLibrary(std::string fileName, int records)
    : console::Failure("load " + fileName, "holds only " + std::to_string(records) + " of its " +
                                               std::to_string(WaypointTable::Size) + " waypoints"),
      fileName_(std::move(fileName)),
      records_(records) {}

std::string ShortLibrary::summary() const {
    return fileName_ + " " + reason() + ".";
}

LibraryInUse::LibraryInUse(std::string fileName)
    : console::Failure("edit " + fileName, "is being edited elsewhere"),
      fileName_(std::move(fileName)) {}

std::string LibraryInUse::summary() const {
    return fileName_ + " " + reason() + ".";
}

void loadLibrary(devices::Channels& channels, WaypointTable& table, std::string_view fileName) {
    channels.closeChannel(Channel);
    channels.openChannel(Channel, fileName, devices::Direction::Input);
    for (int index = 1; index <= WaypointTable::Size; ++index) {
        WaypointEntry& entry = table[index];
        try {
            // Fields go straight into the caller's table, so a load that fails part way leaves it
            // partly overwritten.
            entry.number.assign(asSaved(channels.readField(Channel), false));
            entry.latitude.assign(asSaved(channels.readField(Channel), false));
            entry.longitude.assign(asSaved(channels.readField(Channel), false));
            entry.name.assign(asSaved(channels.readField(Channel), true));
        } catch (const devices::InputPastEnd&) {
            // The record being read is incomplete and not counted: running out within record 500
            // reports 499.
            throw ShortLibrary(devices::shownFileName(fileName), index - 1);
        }
    }
    channels.closeAllChannels();
}

devices::FileVersion libraryVersion(const devices::Channels& channels, std::string_view fileName) {
    const std::string name(fileName);
    std::error_code error;
    const auto found = devices::filesNamed(channels.deviceMap().directory, name, error);
    // A failed search and a missing file both give a default version instead of a failure.
    if (error || found.empty()) return {};
    const std::string shown = devices::shownFileName(name);
    return devices::versionOfFile(found.front(), "read " + shown, shown);
}

void saveLibrary(devices::Channels& channels, const WaypointTable& table,
                 std::string_view fileName) {
    channels.closeChannel(Channel);
    channels.openChannel(Channel, fileName, devices::Direction::Replace);
    writeRecords(channels, table);
}

// The caller looks at guard.keptBeside afterwards: once it is filled, the editor passes that name
// for its later saves.
void saveLibrary(devices::Channels& channels, const WaypointTable& table, std::string_view fileName,
                 devices::SaveGuard& guard) {
    channels.closeChannel(Channel);
    channels.openGuardedReplacement(Channel, fileName, guard);
    writeRecords(channels, table);
}

}  // namespace library
