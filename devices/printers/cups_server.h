// The CUPS server as the printers reach it. libcups's calls block for as
// long as their server lets them, and some fall back on connections and
// waits of their own when a request fails; so each step of a printout (the
// queue check at an open, the job) runs on a thread and a connection of its
// own, and the program waits for it at the console, keys live, for
// NetworkAnswerLimit at most. A step given up on is left to end by itself,
// which its connection makes it do within a moment.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "console/console.h"
#include "devices/deadline_wait.h"
#include "devices/printers/cups_job.h"
#include "devices/printers/printer_address.h"

namespace devices {

class CupsServer {
  public:
    explicit CupsServer(console::Console& con) : con_(con) {}

    // Each turn of a wait runs `hook` when there is one (a caller's own
    // keys, as the monitor's Esc), and otherwise gives up at Esc.
    void setWaitHook(TurnHook hook) { waitHook_ = std::move(hook); }

    // Throws console::Failure of `operation` when the queue cannot take a
    // job now, with CUPS's reason or the server's trouble.
    void checkQueue(const CupsQueue& queue, const std::string& operation);
    // Sends `bytes` as one job (cups_job.h); fails like checkQueue().
    void sendJob(const CupsQueue& queue, const std::string& title, std::string bytes,
                 const std::string& operation);

    // For a way out of the program or of a screen, which has no screen to
    // wait on: while one lasts, a wait reads no keys and takes no signal,
    // and ends with its step or at the limit.
    class WayOut {
      public:
        explicit WayOut(CupsServer& server) : server_(server) { ++server_.waysOut_; }
        ~WayOut() { --server_.waysOut_; }
        WayOut(const WayOut&) = delete;
        WayOut& operator=(const WayOut&) = delete;

      private:
        CupsServer& server_;
    };

  private:
    struct Step;
    // Runs `work` on a thread of its own and waits for it; `work` stops
    // when its CupsStop says so.
    void run(const std::string& operation, std::function<void(CupsStop&)> work);
    void waitLive(Step& step, const std::string& operation);
    void waitQuietly(Step& step, const std::string& operation);

    console::Console& con_;
    TurnHook waitHook_;
    int waysOut_ = 0;
};

}  // namespace devices
