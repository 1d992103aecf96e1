#include "monitor/silence_notice.h"

#include <algorithm>

#include "console/frame.h"
#include "console/terminal/cp437_text.h"
#include "console/terminal/screen.h"

namespace monitor {

namespace {

// A receiver sends every second; five without a sentence is not a pause.
constexpr auto Quiet = std::chrono::seconds(5);
// The rest of the last sentence comes within this of its header; what comes
// later without one forms no sentence.
constexpr auto SentenceLength = std::chrono::seconds(1);
// A port that opened again and has not failed for this long is back.
constexpr auto Settled = std::chrono::seconds(1);
constexpr int Row = 24;
constexpr std::size_t Room = console::Screen::Columns - 2;

bool headerCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

SilenceNotice::SilenceNotice(std::string port, const std::string& device)
    : port_(std::move(port)),
      device_(console::cp437::fromUtf8(device)),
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
    lost_.clear();
}

void SilenceNotice::setRemark(const std::string& remark) {
    remark_ = console::cp437::fromUtf8(remark);
}

void SilenceNotice::linkLost(const std::string& reason) {
    lost_ = console::cp437::fromUtf8(reason);
    // The system's reasons begin in capitals; inside the row's sentence
    // they do not.
    if (!lost_.empty() && lost_[0] >= 'A' && lost_[0] <= 'Z') lost_[0] = lost_[0] - 'A' + 'a';
    openedAgain_.reset();
}

void SilenceNotice::linkOpened(Clock::time_point now) {
    if (!lost_.empty()) openedAgain_ = now;
}

std::string SilenceNotice::aboutPort(const std::string& lead, const std::string& tail) const {
    // A long device name gives way from its start: its end tells most.
    std::string device = device_;
    const std::size_t fixed = lead.size() + port_.size() + 2 + tail.size();
    if (fixed + device.size() > Room && Room > fixed + 3)
        device = "..." + device.substr(device.size() - (Room - fixed - 3));
    return (lead + port_ + " (" + device + tail).substr(0, Room);
}

std::string SilenceNotice::text(Clock::time_point now) const {
    if (!lost_.empty()) return aboutPort("", "): " + lost_ + "; trying again");
    if (now - lastSentence_ < Quiet) return remark_.substr(0, std::min(remark_.size(), Room));
    // The rest of the last sentence is part of it; characters after that
    // are strays, and the silence counts from the last of them.
    const bool strays =
        charactersSinceSentence_ && lastCharacter_ - lastSentence_ >= SentenceLength;
    const bool characters = strays && now - lastCharacter_ < Quiet;
    const auto since = strays && !characters ? lastCharacter_ : lastSentence_;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - since).count();
    return aboutPort(characters ? "Characters but no sentence from " : "No data from ",
                     ") for " + std::to_string(seconds) + " s");
}

void SilenceNotice::update(console::Console& con, Clock::time_point now,
                           std::uint64_t charactersTaken) {
    if (!counted_ || charactersTaken != characters_) {
        if (counted_) {
            lastCharacter_ = now;
            charactersSinceSentence_ = true;
        }
        characters_ = charactersTaken;
        counted_ = true;
        // Characters again: whatever the port had, it is back.
        if (charactersSinceSentence_) lost_.clear();
    }
    if (!lost_.empty() && openedAgain_ && now - *openedAgain_ >= Settled) lost_.clear();
    const std::string wanted = text(now);
    if (wanted == shown_) return;
    con.printAt(Row, 1, console::Yellow, console::LightBlue,
                std::string(console::Screen::Columns, ' '));
    if (!wanted.empty()) {
        const int column = static_cast<int>((console::Screen::Columns - wanted.size()) / 2) + 1;
        con.printAt(Row, column, console::Yellow, console::LightBlue, wanted);
    }
    shown_ = wanted;
}

}  // namespace monitor
