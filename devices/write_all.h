// Writes every byte to a descriptor, going on after short writes; a write
// the device refuses is a console::Failure.
#pragma once

#include <string>
#include <string_view>

namespace devices {

void writeAll(int fd, std::string_view bytes, const std::string& operation);

}  // namespace devices
