/*
 * Tells a silent port from one that sends characters but no sentences, by the times of the last
 * sentence and the last character. sentenceRead marks a header; update compares the running
 * character count with the one before, has text word the notice, and repaints the row only when
 * the wording changes.
 */
#include "monitor/silence_notice.h"

#include "console/frame.h"
#include "console/terminal/screen.h"

namespace monitor {

namespace {

// A receiver sends every second; five without a sentence is not a pause.
constexpr auto Quiet = std::chrono::seconds(5);
// The rest of the last sentence comes within this of its header; what comes
// later without one forms no sentence.
constexpr auto SentenceLength = std::chrono::seconds(1);
constexpr int Row = 24;
constexpr std::size_t Room = console::Screen::Columns - 2;

bool headerCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// lastCharacter_ copies lastSentence_, which works because the class declares lastSentence_ first.
SilenceNotice::SilenceNotice(std::string port, std::string device)
    : port_(std::move(port)),
      device_(std::move(device)),
      lastSentence_(Clock::now()),
      lastCharacter_(lastSentence_) {}

bool SilenceNotice::namesSentence(const std::string& field) {
    if (field.size() < 6) return false;
    const std::string_view tail = std::string_view(field).substr(field.size() - 6);
    if (tail[0] != '$' && tail[0] != '!') return false;
    for (char c : tail.substr(1))
        if (!headerCharacter(c)) return false;
    return true;
}

void SilenceNotice::sentenceRead(Clock::time_point now) {
    lastSentence_ = now;
    charactersSinceSentence_ = false;
}

std::string SilenceNotice::text(Clock::time_point now) const {
    if (now - lastSentence_ < Quiet) return {};
    const bool characters = charactersSinceSentence_ &&
                            lastCharacter_ - lastSentence_ >= SentenceLength &&
                            now - lastCharacter_ < Quiet;
    // With a sentence at 0 s and characters until 7 s, 9 s gives "Characters but no sentence" for
    // 9 s. If the characters stop at 0.5 s, 5 s gives "No data" for 4 s, counted from the last
    // character and rounded down.
    const auto since = characters ? lastSentence_ : std::max(lastSentence_, lastCharacter_);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - since).count();
    const std::string lead = characters ? "Characters but no sentence from " : "No data from ";
    const std::string tail = ") for " + std::to_string(seconds) + " s";
    // A long device name gives way from its start: its end tells most.
    std::string device = device_;
    const std::size_t fixed = lead.size() + port_.size() + 2 + tail.size();
    // The second test keeps the unsigned subtraction below from wrapping; when it fails, the final
    // substr does the cutting.
    if (fixed + device.size() > Room && Room > fixed + 3)
        device = "..." + device.substr(device.size() - (Room - fixed - 3));
    return (lead + port_ + " (" + device + tail).substr(0, Room);
}

void SilenceNotice::update(console::Console& con, Clock::time_point now,
                           std::uint64_t charactersTaken) {
    // The first call only takes the count as a base, so characters read earlier do not pass for
    // new ones.
    if (!counted_ || charactersTaken != characters_) {
        if (counted_) {
            lastCharacter_ = now;
            charactersSinceSentence_ = true;
        }
        characters_ = charactersTaken;
        counted_ = true;
    }
    const std::string wanted = text(now);
    if (wanted == shown_) return;
    // The whole row is blanked first, since a shorter notice is centred elsewhere and would leave
    // ends of the old one.
    con.printAt(Row, 1, console::Yellow, console::LightBlue,
                std::string(console::Screen::Columns, ' '));
    if (!wanted.empty()) {
        const int column = static_cast<int>((console::Screen::Columns - wanted.size()) / 2) + 1;
        con.printAt(Row, column, console::Yellow, console::LightBlue, wanted);
    }
    shown_ = wanted;
}

}  // namespace monitor
