// The comma-field reader shared by serial ports and files: the two differ
// only in what a carriage return consumes and in where the data ends. And
// the line reader, for what takes a receiver's sentences whole.
#pragma once

#include <cstddef>
#include <string>

#include "console/flow/failure.h"

namespace devices {

inline constexpr int EndOfData = -1;
// A field this long has lost its end: it fails instead of growing on.
inline constexpr std::size_t MaxFieldLength = 17000;

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next byte (0 to 255) without taking it, or EndOfData. A serial
    // source waits for one and never ends.
    virtual int peek() = 0;
    virtual void take() = 0;
    // What a failed read is called in messages: "read GPSWPT.DAT".
    virtual std::string readOperation() const = 0;
};

enum class FieldRules { File, Serial };

// The data ended before a field started: what a file with too few records
// gives at its end.
class InputPastEnd : public console::Failure {
  public:
    explicit InputPastEnd(std::string operation)
        : console::Failure(std::move(operation), "input past end") {}
};

// Throws InputPastEnd at the end of the data before a field starts, and
// console::Failure on a field longer than MaxFieldLength.
std::string readField(ByteSource& source, FieldRules rules);

// The next line that holds anything, as sent: a carriage return or a line
// feed ends it, and is not part of it. Throws console::Failure on a line
// longer than MaxFieldLength; the rest of it is the next line.
std::string readLine(ByteSource& source);

}  // namespace devices
