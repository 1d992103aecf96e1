#include "library/library_file.h"

#include <cctype>

#include "devices/field_reader.h"

namespace library {

namespace {

constexpr int Channel = 1;

}  // namespace

std::string messageName(std::string_view fileName) {
    std::string name(fileName);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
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
            entry.number.assign(channels.readField(Channel));
            entry.latitude.assign(channels.readField(Channel));
            entry.longitude.assign(channels.readField(Channel));
            entry.name.assign(channels.readField(Channel));
        } catch (const devices::InputPastEnd&) {
            throw ShortLibrary(messageName(fileName), index - 1);
        }
    }
    channels.closeAllChannels();
}

void saveLibrary(devices::Channels& channels, const WaypointTable& table,
                 std::string_view fileName) {
    channels.closeChannel(Channel);
    channels.openChannel(Channel, fileName, devices::Direction::Replace);
    try {
        for (int index = 1; index <= WaypointTable::Size; ++index) {
            const WaypointEntry& entry = table[index];
            std::string line;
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

}  // namespace library
