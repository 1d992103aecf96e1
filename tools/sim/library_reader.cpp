/*
 * Finds the library file and turns its fields into records. The file is read whole into memory,
 * then taken four fields at a time: number, latitude, longitude, name. Trouble with the file
 * leaves as SimError, while a field that breaks off only ends the list.
 */
#include "tools/sim/library_reader.h"

#include <fstream>
#include <sstream>

#include "console/flow/failure.h"
#include "devices/files/file_names.h"
#include "devices/receivers/field_reader.h"
#include "devices/receivers/text_bytes.h"
#include "tools/sim/sim_error.h"

namespace sim {

std::filesystem::path findLibrary(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
    // A bare file name has an empty parent path, so the current directory is searched.
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    const auto found = devices::filesNamed(directory, path.filename().string(), error);
    if (!error && !found.empty()) return found.front();
    throw SimError("no library file " + path.string());
}

std::vector<LibraryRecord> readLibrary(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer also sets the fail bit, so an empty file ends here as well.
    if (!(in && text << in.rdbuf()))
        throw SimError("cannot read the library file " + path.string());
    const std::string bytes = text.str();
    devices::TextBytes source(bytes, "read " + path.string());
    std::vector<LibraryRecord> records;
    // A record is added only after its four fields are read, so a partial one is dropped and those
    // before it stay.
    try {
        while (records.size() < static_cast<std::size_t>(LibraryPlaces) &&
               source.peek() != devices::EndOfData) {
            LibraryRecord record;
            record.id = devices::readField(source, devices::FieldRules::File);
            const std::string latitude = devices::readField(source, devices::FieldRules::File);
            const std::string longitude = devices::readField(source, devices::FieldRules::File);
            record.name = devices::readField(source, devices::FieldRules::File);
            // A record without valid coordinates is kept, so that later records keep their places.
            record.position = parseLibraryPosition(latitude, longitude);
            records.push_back(std::move(record));
        }
    } catch (const console::Failure&) {
        // A last record cut short ends the library there.
    }
    if (records.empty()) throw SimError("the library file " + path.string() + " holds no waypoint");
    return records;
}

}  // namespace sim
