// A file of the library directory behind a channel: read through the field
// reader's file rules, or written through a buffer that close() flushes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devices/field_reader.h"
#include "devices/target.h"
#include "devices/unique_fd.h"

namespace devices {

class DiskFile : public Target, private ByteSource {
  public:
    // `name` is the lower-case name of the open string. Input needs the file
    // to exist; output creates it under that name or empties it.
    DiskFile(const std::filesystem::path& directory, const std::string& name, Direction direction);

    std::string readField() override;
    void write(std::string_view bytes) override;
    std::string_view lineEnd() const override { return "\r\n"; }
    // Flushes what is written and closes; a failure of either is reported,
    // as the write test of the disk relies on it.
    void close() override;

  private:
    int peek() override;
    void take() override { ++position_; }
    std::string readOperation() const override { return "read " + name(); }

    void flush();

    UniqueFd fd_;
    std::vector<unsigned char> input_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    std::string output_;
};

}  // namespace devices
