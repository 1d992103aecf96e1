#include "monitor/cross_track.h"

#include <cstdint>
#include <string>

#include "console/frame.h"

namespace monitor {

using console::Black;
using console::LightBlue;
using console::LightGrey;
using console::White;
using console::Yellow;

namespace {

using console::Blank;
using console::Cross;
using console::Diamond;
using console::HorizontalLine;
using console::LeftHalfBlock;
using console::OneHalf;
using console::RightHalfBlock;
using console::TeeDown;
using console::UpperLeftCorner;
using console::UpperRightCorner;

// The track is column 42; the scale runs from 22 to 62, its end labels sit
// at 21 and 63.
constexpr int Track = 42;

void put(console::Console& con, int row, int column, int foreground, char c) {
    con.printAt(row, column, foreground, LightBlue, std::string(1, c));
}

// Columns `first` to `last`; none when `last` comes before `first`.
void span(console::Console& con, int row, int first, int last, int foreground, char c) {
    if (last >= first)
        console::drawRun(con, row, first, last - first + 1, c, foreground, LightBlue);
}

int digitAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return 0;
    const char c = text[index];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void drawScale(console::Console& con) {
    put(con, 21, 21, Yellow, '1');
    put(con, 21, 22, Yellow, UpperLeftCorner);
    put(con, 21, 62, Yellow, UpperRightCorner);
    put(con, 21, 63, Yellow, '1');
    for (int column = 24; column <= 60; column += 2) put(con, 21, column, Yellow, TeeDown);
    for (int column = 23; column <= 61; column += 2) put(con, 21, column, Yellow, HorizontalLine);
    put(con, 21, Track, White, Cross);
}

// One mile each side: "1" at both ends and a line under the scale.
void fullScaleLabels(console::Console& con) {
    span(con, 22, 20, 64, Yellow, HorizontalLine);
    put(con, 21, 21, Yellow, '1');
    put(con, 21, 63, Yellow, '1');
}

// The columns from the track to the end of the bar, for an error below one
// mile. The half scale is entered below 0.4 and left at 0.5 or more.
int scaleOffset(console::Console& con, bool& halfScale, const XteDigits& d) {
    halfScale = (halfScale && d.xteTenths < 5) || d.xteTenths < 4;
    if (!halfScale) {
        fullScaleLabels(con);
        return 2 * d.xteTenths + (d.xteHundredths >= 5 ? 1 : 0);
    }
    put(con, 21, 21, Yellow, OneHalf);
    put(con, 21, 63, Yellow, OneHalf);
    span(con, 22, 19, 68, Yellow, ' ');
    const int h = d.xteHundredths;
    return 4 * d.xteTenths + (h <= 2 ? 0 : h <= 4 ? 1 : h <= 7 ? 2 : 3);
}

// Right of track: the receiver says steer left.
void setRightSide(console::Console& con, bool& halfScale, const XteDigits& d) {
    int rightBarEnd = 63;
    if (d.xteUnits > 0)
        fullScaleLabels(con);
    else
        rightBarEnd = Track + scaleOffset(con, halfScale, d);
    if (rightBarEnd > 62) {
        put(con, 20, 63, Yellow, Diamond);
        rightBarEnd = 62;
    } else {
        put(con, 20, 63, Yellow, Blank);
    }
    span(con, 20, Track + 1, rightBarEnd, LightGrey, LeftHalfBlock);
    span(con, 20, rightBarEnd + 1, 62, Black, Blank);
    span(con, 20, 21, Track - 1, Black, Blank);
}

// Left of track: the receiver says steer right.
void setLeftSide(console::Console& con, bool& halfScale, const XteDigits& d) {
    int leftBarEnd = 21;
    if (d.xteUnits > 0)
        fullScaleLabels(con);
    else
        leftBarEnd = Track - scaleOffset(con, halfScale, d);
    if (leftBarEnd < 22) {
        put(con, 20, 21, Yellow, Diamond);
        put(con, 20, 63, Yellow, Blank);
        leftBarEnd = 22;
    } else {
        put(con, 20, 21, Yellow, Blank);
    }
    span(con, 20, leftBarEnd, Track - 1, LightGrey, RightHalfBlock);
    span(con, 20, 22, leftBarEnd - 1, Black, Blank);
    span(con, 20, Track + 1, 63, Black, Blank);
}

}  // namespace

XteDigits readXteMagnitude(std::string_view xteMagnitude) {
    return XteDigits{digitAt(xteMagnitude, 0), digitAt(xteMagnitude, 2), digitAt(xteMagnitude, 3)};
}

void CrossTrack::blankRows(console::Console& con) {
    for (int row = 20; row <= 22; ++row) span(con, row, 20, 64, Yellow, ' ');
}

void CrossTrack::erase(console::Console& con) {
    blankRows(con);
    graphicActive_ = false;
    scaleDrawn_ = false;
}

void CrossTrack::holdScale(console::Console& con) {
    bearingMissing_ = true;
    blankRows(con);
    scaleDrawn_ = false;
}

void CrossTrack::update(console::Console& con, const SentenceValues& values) {
    xteInPass_ = true;
    if (values.destinationId.empty()) return;
    if (values.xteStatus != "A") {
        if (invalidStatusCount_ < 2) ++invalidStatusCount_;
        xteInPass_ = false;
        erase(con);
        return;
    }
    invalidStatusCount_ = 0;
    if (!scaleDrawn_ && !bearingMissing_) {
        graphicActive_ = true;
        scaleDrawn_ = true;
        drawScale(con);
    }
    if (!graphicActive_) return;
    const XteDigits digits = readXteMagnitude(values.xteMagnitude);
    con.setColour(Yellow, LightBlue);
    if (values.steerDirection == "L")
        setRightSide(con, halfScale_, digits);
    else if (values.steerDirection == "R")
        setLeftSide(con, halfScale_, digits);
    con.setColour(Yellow, LightBlue);
}

// The passes without valid cross-track data are counted up to 32767, as
// they always were: a gap ratio above 1638 therefore never goes stale.
bool CrossTrack::passEnded() {
    if (xteInPass_) ++passesWithXte_;
    if (!xteInPass_ && passesWithoutXte_ < INT16_MAX) ++passesWithoutXte_;
    xteInPass_ = false;
    if (passesWithXte_ > 1) {
        xteGapRatio_ = passesWithoutXte_ / passesWithXte_;
        passesWithXte_ = 0;
        passesWithoutXte_ = 0;
    }
    return xteGapRatio_ > 0 && 20 * xteGapRatio_ < passesWithoutXte_;
}

}  // namespace monitor
