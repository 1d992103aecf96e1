/*
 * Ends a transfer with a run of pages, one drawn per call. startCompletion draws the first,
 * completionStep is then called until transferState is Idle, and clearCompletionMessage later
 * blanks the text. The page count and the flags live in the TransferCall.
 */
#include "transfer/completion_display.h"

#include <string>

#include "console/frame.h"
#include "transfer/transfer_context.h"

namespace transfer {

namespace {
constexpr int FirstTopIndex = 441;
constexpr int Pages = 10;
constexpr int MessageRow = 20;
constexpr int MessageColumn = 25;
// Covers messages of up to 20 characters.
constexpr int MessageBlanks = 20;
}  // namespace

void startCompletion(TransferCall& call, std::string_view message) {
    call.context.transferState = TransferState::Completing;
    call.completionPages = 0;
    call.completionMessage = message;
    call.page.drawFrom(FirstTopIndex);
}

void completionStep(TransferCall& call) {
    // startCompletion drew one page, so nine calls draw the rest and the tenth finishes.
    if (++call.completionPages < Pages) {
        call.page.drawFrom(call.page.nextIndex());
        return;
    }
    // A capture names its file instead, and that line stays.
    if (!call.captureToFile)
        call.con.printAt(MessageRow, MessageColumn, console::Yellow, console::LightBlue,
                         call.completionMessage);
    call.context.transferState = TransferState::Idle;
    call.completionShown = true;
    call.captureToFile = false;
}

void clearCompletionMessage(TransferCall& call) {
    call.con.printAt(MessageRow, MessageColumn, console::Yellow, console::LightBlue,
                     std::string(MessageBlanks, ' '));
    call.completionShown = false;
}

}  // namespace transfer
