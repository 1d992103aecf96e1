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
int scaleOffset(console::Console& con, MonitorState& state, const XteDigits& d) {
    const bool half = (state.halfScale == 1 && d.xteTenths < 5) || d.xteTenths < 4;
    state.halfScale = half ? 1 : 0;
    if (!half) {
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
void setRightSide(console::Console& con, MonitorState& state, const XteDigits& d) {
    int rightBarEnd = 63;
    if (d.xteUnits > 0)
        fullScaleLabels(con);
    else
        rightBarEnd = Track + scaleOffset(con, state, d);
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
void setLeftSide(console::Console& con, MonitorState& state, const XteDigits& d) {
    int leftBarEnd = 21;
    if (d.xteUnits > 0)
        fullScaleLabels(con);
    else
        leftBarEnd = Track - scaleOffset(con, state, d);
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

void eraseCrossTrack(console::Console& con, MonitorState& state) {
    for (int row = 20; row <= 22; ++row) span(con, row, 20, 64, Yellow, ' ');
    state.graphicActive = 0;
    state.scaleDrawn = 0;
}

void updateCrossTrack(console::Console& con, MonitorState& state, const SentenceValues& values) {
    ++state.xteInPass;
    if (state.xteCount < 4) ++state.xteCount;
    if (values.destinationId.empty()) return;
    if (values.xteStatus != "A") {
        if (state.invalidStatusCount < 2) ++state.invalidStatusCount;
        state.xteInPass = 0;
        eraseCrossTrack(con, state);
        return;
    }
    state.invalidStatusCount = 0;
    if (state.scaleDrawn == 0 && state.bearingMissing == 0) {
        state.graphicActive = 1;
        state.scaleDrawn = 1;
        drawScale(con);
    }
    if (state.graphicActive == 0) return;
    const XteDigits digits = readXteMagnitude(values.xteMagnitude);
    con.setColour(Yellow, LightBlue);
    if (values.steerDirection == "L")
        setRightSide(con, state, digits);
    else if (values.steerDirection == "R")
        setLeftSide(con, state, digits);
    con.setColour(Yellow, LightBlue);
}

bool crossTrackStale(MonitorState& state) {
    state.passesWithXte = static_cast<std::int16_t>(state.passesWithXte + state.xteInPass);
    if (state.xteInPass == 0 && state.passesWithoutXte < INT16_MAX) ++state.passesWithoutXte;
    if (state.passesWithXte > 1) {
        state.xteGapRatio = static_cast<std::int16_t>(state.passesWithoutXte / state.passesWithXte);
        state.passesWithXte = 0;
        state.passesWithoutXte = 0;
    }
    return state.xteGapRatio > 0 && 20 * state.xteGapRatio < state.passesWithoutXte;
}

}  // namespace monitor
