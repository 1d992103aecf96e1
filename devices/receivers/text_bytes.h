// Bytes already in memory as a source for the field reader: a library file
// read whole, a recorded log, a receiver's sentences. The end of the text
// is the end of the data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "devices/receivers/field_reader.h"

namespace devices {

class TextBytes : public ByteSource {
  public:
    // The text is not copied: it must outlive the source. `operation` is
    // what a failed read is called ("read GPSWPT.DAT").
    TextBytes(std::string_view text, std::string operation)
        : text_(text), operation_(std::move(operation)) {}

    int peek() override {
        return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : EndOfData;
    }
    void take() override { ++at_; }
    std::string readOperation() const override { return operation_; }

    // How many bytes were taken: beyond the text's size only when a reader
    // took past its end.
    std::size_t taken() const { return at_; }
    bool done() const { return at_ >= text_.size(); }

  private:
    std::string_view text_;
    std::string operation_;
    std::size_t at_ = 0;
};

}  // namespace devices
