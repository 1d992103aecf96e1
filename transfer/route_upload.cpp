/*
 * Lets the user choose a route number and turns the marked waypoints into route sentences.
 * runRouteNumberScreen loops on keys until the choice is confirmed or cancelled, keeping the
 * number in call.route and the outcome in the context's two states. routeChecksPass refuses too
 * many marks, while routeSentence and nmeaRoute build their output from the marks and the stored
 * choice.
 */
#include "transfer/route_upload.h"

#include <cstdio>
#include <string>

#include "console/screen_piece.h"
#include "console/terminal/glyphs.h"
#include "console/terminal/palette.h"
#include "transfer/selection_screen.h"
#include "transfer/transfer_context.h"
#include "transfer/upload_sentences.h"

namespace transfer {

using console::Black;
using console::glyphText;
using console::LightBlue;
using console::LightGrey;
using console::ScreenPiece;
using console::White;
using console::Yellow;
namespace keys = console::keys;

namespace {

constexpr int RouteNumbers = 99;

// Tab draws it again.
constexpr ScreenPiece Title{9, 33, Yellow, "COMPLETE ROUTE"};

// Drawn after the frame, whose footer the first two pieces replace.
constexpr ScreenPiece RouteScreen[] = {
    {5, 18, Yellow, "Esc to Select Screen"},
    {6, 18, LightGrey, glyphText<console::Square>, 20},
    Title,
    {10, 32, Yellow, glyphText<console::HorizontalLine>, 17},
    {11, 32, Yellow, "ROUTE NUMBER "},
    {13, 14, Yellow, glyphText<console::HorizontalLine>, 56},
    {14, 14, Yellow, "        Up/Down arrow keys change ROUTE NUMBER"},
    {15, 14, Yellow, " ", 26},
    {15, 40, Yellow, glyphText<console::Diamond>, 3},
    {16, 15, Yellow, "        Twenty waypoints per route - maximum"},
    {17, 14, Yellow, glyphText<console::HorizontalLine>, 56},
    {20, 51, Yellow, "Enter to Upload"},
    {21, 51, LightGrey, glyphText<console::Square>, 15},
};

// The label starts at column 32 and is 13 characters long, hence column 45. Two digits with a
// blank on either side keep the width fixed, so each number fully covers the one before.
void drawRouteNumber(console::Console& con, int routeNumber) {
    con.printAt(11, 45, Black, White, " " + routeNumberText(routeNumber) + " ");
    con.setColour(Yellow, LightBlue);
}

// Leaves for the transfer screen's list: with the route confirmed, or
// cancelled back to the page F7 was pressed on.
void confirmRoute(TransferCall& call, bool capture) {
    call.context.routeState = RouteState::Confirmed;
    call.context.transferState = TransferState::UploadRequested;
    call.route.routeKind = "C";
    // Enter leaves the flag as it was; it does not clear it.
    if (capture) call.captureToFile = true;
    call.con.clearScreen();
}

void cancelRoute(TransferCall& call) {
    call.context.routeState = RouteState::None;
    call.context.transferState = TransferState::SerialChoiceCancelled;
    call.con.clearScreen();
}

// The number after a move of `step`, wrapping from 99 to 1 and back.
int movedRouteNumber(int routeNumber, int step) {
    // Works from 0 for the modulus, and adds RouteNumbers because a negative remainder stays
    // negative in C++. From 1, a step of -5 gives -5, then 94, so 95; from 97, a step of 5 gives
    // 101, then 2, so 3.
    return ((routeNumber - 1 + step) % RouteNumbers + RouteNumbers) % RouteNumbers + 1;
}

// Zero can stand for Home because no real move has a step of 0.
struct NumberKey {
    console::Key key;
    int step;  // 0: back to 1
};

constexpr NumberKey NumberKeys[] = {
    {keys::Down, 1}, {keys::Up, -1}, {keys::PgDn, 5}, {keys::PgUp, -5}, {keys::Home, 0},
};

// The IDs of the marked waypoints, in index order.
std::vector<std::string> markedIds(const MarkTable& marks, const library::WaypointTable& waypoints,
                                   std::string (*idOf)(const library::WaypointEntry&)) {
    std::vector<std::string> ids;
    // Starts at 1 because isMarked throws on 0. The route thus follows library order, whatever
    // order the marks were made in.
    for (int index = 1; index <= library::WaypointTable::Size; ++index)
        if (marks.isMarked(index)) ids.push_back(idOf(waypoints[index]));
    return ids;
}

}  // namespace

std::string routeNumberText(int routeNumber) {
    // Holds any 32-bit int: -2147483648 is 11 characters, plus the terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%02d", routeNumber);
    return text;
}

void runRouteNumberScreen(TransferCall& call) {
    auto& con = call.con;
    // A reference into the call: every number key changes the stored choice at once, and opening
    // the screen resets it to 1.
    int& routeNumber = call.route.routeNumber;
    routeNumber = 1;
    con.clearScreen();
    drawScreenFrame(con);
    drawScreenPieces(con, RouteScreen);
    drawRouteNumber(con, routeNumber);
    for (;;) {
        const console::Key key = con.readKey();
        if (key == keys::Esc) return cancelRoute(call);
        if (key == keys::AltF) return confirmRoute(call, true);
        if (key == keys::Enter) return confirmRoute(call, false);
        if (key == keys::Tab) drawScreenPieces(con, {&Title, 1});
        for (const NumberKey& k : NumberKeys) {
            if (key != k.key) continue;
            routeNumber = k.step == 0 ? 1 : movedRouteNumber(routeNumber, k.step);
            drawRouteNumber(con, routeNumber);
        }
    }
}

bool routeChecksPass(TransferCall& call) {
    auto& con = call.con;
    // Exactly the maximum passes, and so does a table with no marks.
    if (call.marks.count() > MaximumRouteWaypoints) {
        con.printAt(20, 20, Yellow, LightBlue, "Maximum of 20 Waypoints");
        con.printAt(21, 20, Yellow, LightBlue, "For Route Up Load......");
        con.printAt(22, 20, Yellow, LightBlue, "Select - and try again.");
        return false;
    }
    // Each refusal line is 23 characters long, so these blanks wipe one left by an earlier try.
    const std::string blanks(23, ' ');
    for (int row = 20; row <= 22; ++row) con.printAt(row, 20, Black, LightBlue, blanks);
    con.setColour(Yellow, LightBlue);
    return true;
}

// The classic form puts the whole route in one string, with IDs from classicId.
std::string routeSentence(const MarkTable& marks, const library::WaypointTable& waypoints,
                          const RouteChoice& route) {
    return classicRouteSentence(route.routeKind, routeNumberText(route.routeNumber),
                                markedIds(marks, waypoints, classicId));
}

// Same marks and number as routeSentence, but with IDs from nmeaId and a result that can span
// several sentences.
std::vector<std::string> nmeaRoute(const MarkTable& marks, const library::WaypointTable& waypoints,
                                   const RouteChoice& route) {
    return nmeaRouteSentences(route.routeKind, routeNumberText(route.routeNumber),
                              markedIds(marks, waypoints, nmeaId));
}

}  // namespace transfer
