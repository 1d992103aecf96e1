// Bytes in memory read as a port of either rule gives them: a file ends
// where its bytes end, a serial port never does, so a read that goes on
// past the bytes given throws WouldWait where a real port would wait for the
// next character. For the field reader's tests and its fuzzer.
#pragma once

#include <string>
#include <string_view>

#include "devices/receivers/field_reader.h"
#include "devices/receivers/text_bytes.h"

namespace testing_support {

struct WouldWait {};

class RuleBytes : public devices::TextBytes {
  public:
    RuleBytes(std::string_view text, devices::FieldRules rules, std::string operation)
        : TextBytes(text, std::move(operation)), rules_(rules) {}

    int peek() override {
        if (rules_ == devices::FieldRules::Serial && done()) throw WouldWait{};
        return TextBytes::peek();
    }

  private:
    devices::FieldRules rules_;
};

}  // namespace testing_support
