/*
 * Tells whether a port's value opens with a given scheme; a shorter value never matches.
 */
#include "devices/address_scheme.h"

#include "devices/letter_case.h"

namespace devices {

bool hasScheme(std::string_view value, std::string_view scheme) {
    return value.size() >= scheme.size() && sameLetters(value.substr(0, scheme.size()), scheme);
}

}  // namespace devices
