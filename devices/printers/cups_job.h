// The libcups calls of each step of a CUPS printout, on a connection of the
// step's own. They block for as long as the server lets them, so they run
// on a thread the program does not wait on for longer than it chooses
// (cups_server.h); every wait libcups makes on the connection asks the
// step's CupsStop whether to go on, so that a step given up on soon ends by
// itself. No password prompt ever reaches the terminal. Failures carry
// CUPS's own reason, or one of the program's when the server itself is in
// trouble.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

#include "devices/printers/cups_library.h"
#include "devices/printers/printer_address.h"

namespace devices {

// What can go wrong with the CUPS server itself, as the screens say it.
enum class CupsTrouble { NotRunning, NotReached, NoAnswer, WentAway, WentAwayDuringJob };

// "CUPS server did not answer within 10 s".
std::string troubleReason(CupsTrouble trouble);

// When a step is to stop waiting: at its deadline, or as soon as the
// program has stopped waiting for it. Shared by the step's thread and the
// program.
class CupsStop {
  public:
    using Clock = std::chrono::steady_clock;

    explicit CupsStop(Clock::time_point deadline) : deadline_(deadline) {}

    Clock::time_point deadline() const { return deadline_; }
    // The program waits no more; the step ends at its next wait.
    void abandon() { abandoned_ = true; }
    bool abandoned() const { return abandoned_; }
    // Asked by each wait on the step's connection as its slices pass.
    bool goOn();
    // Whether a wait was ended by the deadline.
    bool timedOut() const { return timedOut_; }

  private:
    const Clock::time_point deadline_;
    std::atomic<bool> abandoned_{false};
    std::atomic<bool> timedOut_{false};
};

// Throws console::Failure of `operation` when there is no server, no such
// queue, or the queue is stopped: a stopped queue would hold a job silently.
void checkCupsQueue(const CupsLibrary& cups, const CupsQueue& queue, CupsStop& stop,
                    const std::string& operation);

// Sends `bytes`, the paper, as one job: raw to a queue without a driver of
// its own, as text to any other (printout_text.h). Throws console::Failure
// of `operation`; a job that could not be finished is cancelled, so it
// never prints twice.
void sendCupsJob(const CupsLibrary& cups, const CupsQueue& queue, const std::string& title,
                 std::string_view bytes, CupsStop& stop, const std::string& operation);

}  // namespace devices
