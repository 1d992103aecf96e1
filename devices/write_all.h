// Writes every byte to a descriptor, going on after short writes; a write
// the device refuses is a console::Failure.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace devices {

void writeAll(int fd, std::string_view bytes, const std::string& operation);

// A receiver's line, which takes output at its own pace: every byte is
// written to the non-blocking `fd` (sent without SIGPIPE when it is a
// socket), waiting while the line is full, with the interrupt heard; five
// seconds without progress is a failure. Returns false, the rest unsent,
// when the write fails with one of `gone`: the device has left. `tookSome`
// is set once any byte went out.
bool writePaced(int fd, std::string_view bytes, const std::string& operation, bool socket,
                std::initializer_list<int> gone, bool& tookSome);

}  // namespace devices
