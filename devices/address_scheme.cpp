#include "devices/address_scheme.h"

#include <algorithm>
#include <cctype>

namespace devices {

bool hasScheme(std::string_view value, std::string_view scheme) {
    return value.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), value.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace devices
