/*
 * Settles which spelling of a file name is used: filesNamed() finds and orders the entries
 * present, and the other functions derive names and places for display, replacement and copies
 * kept beside a file. They hold no state, and none of them creates or changes a file.
 */
#include "devices/files/file_names.h"

#include <algorithm>
#include <cctype>

#include "devices/letter_case.h"

namespace devices {

namespace {

bool allLowerCase(const std::string& name) {
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

}  // namespace

std::vector<std::filesystem::path> filesNamed(const std::filesystem::path& directory,
                                              const std::string& name, std::error_code& error) {
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (sameLetters(entry, name)) names.push_back(std::move(entry));
    }
    // Gives "gpswpt.dat", then "GPSWPT.DAT", then "Gpswpt.dat": capitals sort before small letters
    // in the byte comparison.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if (allLowerCase(a) != allLowerCase(b)) return allLowerCase(a);
        return a < b;
    });
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : names) paths.push_back(directory / entry);
    return paths;
}

std::string shownFileName(std::string_view name) {
    return upperCase(name);
}

std::string foldedFileName(std::string_view name) {
    return lowerCase(name);
}

std::filesystem::path whereFileLies(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    // Follows a whole chain of links; a dangling one sets `error`, and the link's own path is
    // returned.
    auto target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

// Only the last extension is dropped: "gpswpt.dat" with attempt 7 gives "GPSWPT.N07".
std::string besideName(std::string_view name, int attempt) {
    const std::string stem = shownFileName(std::filesystem::path(name).stem().string());
    if (attempt == 0) return stem + ".NEW";
    return stem + ".N" + (attempt < 10 ? "0" : "") + std::to_string(attempt);
}

}  // namespace devices
