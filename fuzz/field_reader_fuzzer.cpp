// The field reader over arbitrary bytes, field after field until the data
// ends, by the rules TERNO_FIELD_RULES names (File or Serial).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/flow/failure.h"
#include "devices/receivers/field_reader.h"
#include "support/rule_bytes.h"

namespace {

constexpr auto Rules = devices::FieldRules::TERNO_FIELD_RULES;

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "field reader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing_support::RuleBytes source(std::string_view(reinterpret_cast<const char*>(data), size),
                                      Rules, "read FUZZ");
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
    } catch (const testing_support::WouldWait&) {
    }
    if (source.taken() > size) broken("took a byte past the end of the data");
    return 0;
}
