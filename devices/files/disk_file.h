// A file of the library directory behind a channel: read through the field
// reader's file rules, or written through a buffer that close() flushes;
// a replacement is written beside the file and renamed over it on close.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devices/receivers/field_reader.h"
#include "devices/target.h"
#include "devices/unique_fd.h"

namespace devices {

class SafeReplace;
struct SaveGuard;

// A FIFO or a device under the file's name would hold open(2) until a peer
// came, with the keyboard dead meanwhile: the open never waits, and only a
// regular file is kept. The look before the open spares a device the open's
// side effects; the look after it catches a swap in between. Failures are
// those of `operation`, about `subject` (none when empty).
UniqueFd openRegular(const std::filesystem::path& path, int flags, const std::string& operation,
                     const std::string& shownName, const std::string& subject);

class DiskFile : public Target, private ByteSource {
  public:
    // `name` is the lower-case name of the open string. Input needs the file
    // to exist; output empties it, or creates it under the upper-case name;
    // a replacement keeps the name the file already has, and with a `guard`
    // never writes over a change it did not know of (SafeReplace::commit).
    DiskFile(const std::filesystem::path& directory, const std::string& name, Direction direction,
             SaveGuard* guard = nullptr);
    // An unfinished replacement is removed; the old file stays.
    ~DiskFile() override;

    std::string readField() override;
    void write(std::string_view bytes) override;
    std::string_view lineEnd() const override { return "\r\n"; }
    // Flushes what is written and closes; a failure of either is reported,
    // as the write test of the disk relies on it. A replacement is synced
    // and put in the file's place, unless a write of it has failed.
    void close() override;

  private:
    int peek() override;
    void take() override { ++position_; }
    std::string readOperation() const override { return "read " + name(); }

    void flush();
    void openReplacement(const std::filesystem::path& directory, const std::string& name,
                         const std::vector<std::filesystem::path>& existing);
    void commitReplacement();
    void discardReplacement();

    // The file with its directory, as failures name it.
    std::string subject_;
    UniqueFd fd_;
    std::vector<unsigned char> input_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    std::string output_;
    bool writeFailed_ = false;
    // The temporary a replacement is written in until it takes the file's
    // place (null once it has, or has been removed).
    std::unique_ptr<SafeReplace> replacement_;
    SaveGuard* guard_;
};

}  // namespace devices
