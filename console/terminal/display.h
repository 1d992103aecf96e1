// What presents the Screen and where keys come from. The terminal provides
// both; tests use HeadlessDisplay and ScriptedKeys.
#pragma once

#include <optional>

#include "console/terminal/key.h"
#include "console/terminal/screen.h"

namespace console {

class Display {
  public:
    virtual ~Display() = default;
    // Shows what changed on the screen since the last call.
    virtual void present(Screen& screen) = 0;
};

class KeySource {
  public:
    virtual ~KeySource() = default;
    // The next key that has been typed, without waiting.
    virtual std::optional<Key> nextKey() = 0;
    // The descriptor that becomes readable when keys arrive; -1 when keys
    // are not typed independently of the program (a script), in which case
    // a key is only taken when the program reads one.
    virtual int waitDescriptor() const = 0;
    // Whether keys (or a resize) may wait inside the source although its
    // descriptor is not readable.
    virtual bool mayHoldKeys() const { return false; }
};

}  // namespace console
