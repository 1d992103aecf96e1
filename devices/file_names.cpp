/*
 * Scans one directory for a name in any letter case and returns the matching paths in a fixed
 * order, since directory order is unspecified.
 */
#include "devices/file_names.h"

#include <algorithm>
#include <cctype>

namespace devices {

namespace {

// The four-iterator std::equal makes names of different length unequal; the casts keep
// std::tolower defined for negative chars.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::vector<std::filesystem::path> filesNamed(const std::filesystem::path& directory,
                                              const std::string& name, std::error_code& error) {
    std::vector<std::string> names;
    // A failed open or step ends the loop, and matches found so far are still returned, so callers
    // check `error` first.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name)) names.push_back(std::move(entry));
    }
    std::sort(names.begin(), names.end(), [&name](const std::string& a, const std::string& b) {
        if ((a == name) != (b == name)) return a == name;
        return a < b;
    });
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : names) paths.push_back(directory / entry);
    return paths;
}

}  // namespace devices
