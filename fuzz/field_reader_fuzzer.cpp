// The field reader over arbitrary bytes, field after field until the data
// ends, by the rules TERNO_FIELD_RULES names (File or Serial).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/flow/failure.h"
#include "devices/receivers/field_reader.h"

namespace {

constexpr auto Rules = devices::FieldRules::TERNO_FIELD_RULES;

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "field reader: %s\n", what);
    std::abort();
}

// A serial port never ends: a read that goes on past the bytes given would
// wait there for the next character.
struct WouldWait {};

class InputBytes : public devices::ByteSource {
  public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    int peek() override {
        if (at_ < size_) return data_[at_];
        if (Rules == devices::FieldRules::Serial) throw WouldWait{};
        return devices::EndOfData;
    }
    void take() override {
        if (at_ == size_) broken("took a byte past the end of the data");
        ++at_;
    }
    std::string readOperation() const override { return "read FUZZ"; }
    std::size_t taken() const { return at_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes source(data, size);
    try {
        for (;;) {
            const std::size_t before = source.taken();
            const std::string field = devices::readField(source, Rules);
            // A field that takes nothing would be read again for ever.
            if (source.taken() == before) broken("a field took no bytes");
            if (field.size() > devices::MaxFieldLength) broken("a field beyond its limit");
        }
    } catch (const devices::InputPastEnd&) {
    } catch (const console::Failure&) {
    } catch (const WouldWait&) {
    }
    return 0;
}
