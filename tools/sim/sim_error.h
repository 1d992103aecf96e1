// A fault in what terno-sim was asked to do (a missing file, a bad option):
// one line for the user, and exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace sim {

class SimError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace sim
