#include "devices/printers/paper_lines.h"

namespace devices {

std::string PaperLines::form(std::string_view bytes) {
    std::string paper;
    paper.reserve(bytes.size() + 2);
    for (char c : bytes) {
        if (c == '\r' || c == '\n') {
            column_ = 0;
        } else {
            if (column_ == LineWidth) {
                paper += "\r\n";
                column_ = 0;
            }
            ++column_;
        }
        paper += c;
    }
    return paper;
}

}  // namespace devices
