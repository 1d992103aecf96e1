// The printed page's lines: 80 wide, a longer one continued on the next line
// with CR LF. Every printer kind forms its bytes here, so a device and a
// CUPS queue get the same paper.
#pragma once

#include <string>
#include <string_view>

namespace devices {

class PaperLines {
  public:
    static constexpr int LineWidth = 80;

    // `bytes` as they go on paper; the column carries over to the next call.
    std::string form(std::string_view bytes);

  private:
    int column_ = 0;
};

}  // namespace devices
