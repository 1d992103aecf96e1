// Bytes arriving in pieces, cut into lines: CR, LF or both end a line, an
// unfinished line waits for its end, and a "line" that never ends is taken
// as it stands once it is too long to be one, so a peer cannot grow memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sim {

class LineSplitter {
  public:
    // The lines that `bytes` completes.
    std::vector<std::string> feed(std::string_view bytes);

  private:
    std::string partial_;
};

}  // namespace sim
