// A directory of a test's own, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// Makes a uniquely named directory under the system's temporary path and deletes the whole tree
// when the object goes, so paths taken from it are good only for the object's lifetime. Copying is
// deleted because two owners would remove the same tree.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "terno-test-XXXXXX");
        // mkdtemp overwrites the six X's in place, so the string must be writable and holds the
        // real name only after the call.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // With an error_code a failed removal is dropped; an exception leaving a destructor would
        // end the test process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    bool holds(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  private:
    std::filesystem::path path_;
};

// The bytes of a file, "" when there is none.
inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in a directory, sorted.
inline std::vector<std::string> fileNames(const std::filesystem::path& where) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(where))
        found.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so sorting is what makes the list comparable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace testing_support
