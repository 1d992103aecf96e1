// What to tell a user whom the system refused a device: the group that may
// use it, where joining that group is what would let them in.
#pragma once

#include <string>

namespace devices {

// "Join the dialout group, then log in again." when the group that owns
// `path` may read and write it and the user is not in that group yet;
// otherwise a plain request for access.
std::string accessAdvice(const std::string& path);

}  // namespace devices
