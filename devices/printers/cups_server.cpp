#include "devices/printers/cups_server.h"

#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "console/flow/failure.h"
#include "devices/printers/cups_library.h"
#include "devices/receivers/socket_address.h"
#include "devices/unique_fd.h"

namespace devices {

namespace {

using Clock = CupsStop::Clock;

// "cups:" with no default destination to lead to: what the user can do is
// name a queue, or give CUPS a default.
constexpr const char* NoDefaultReason = "CUPS has no default printer";
constexpr const char* NoDefaultAdvice = "Use cups:QUEUE, or set one with lpoptions -d QUEUE";

// Faults belong to the thread that makes them; every other signal is the
// program's, whose wait it must cut short.
constexpr int FaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Every signal but the faults blocked on this thread while it lives, so
// that a thread started meanwhile never takes one.
class SignalsBlocked {
  public:
    SignalsBlocked() {
        sigset_t all;
        ::sigfillset(&all);
        for (const int fault : FaultSignals) ::sigdelset(&all, fault);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace

// What the program and a step's thread share; the thread keeps it after
// the program has stopped waiting, so the descriptor it signals its end on
// stays its own.
struct CupsServer::Step {
    explicit Step(Clock::time_point deadline)
        : stop(deadline), endSignal(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    bool finished() {
        const std::lock_guard lock(mutex);
        return done;
    }

    CupsStop stop;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::optional<console::Failure> failure;
    // Readable once the step has ended: the console's waits, a key loop's
    // idle sleep among them, end at once.
    UniqueFd endSignal;
};

void CupsServer::checkQueue(const CupsQueue& queue, const std::string& operation) {
    const CupsLibrary& cups = cupsLibrary(operation);
    run(operation, [&cups, queue, operation](CupsStop& stop) {
        try {
            checkCupsQueue(cups, queue, stop, operation);
        } catch (const console::Failure& failure) {
            // CUPS's last answer is this thread's own: "not found" for the
            // default is a server that has none, or a default the user set
            // that names no queue it has; either way there is none to use.
            if (queue.name.empty() && !stop.timedOut() &&
                cups.lastError() == IPP_STATUS_ERROR_NOT_FOUND)
                throw console::Failure(operation, NoDefaultReason).withAdvice(NoDefaultAdvice);
            throw;
        }
    });
}

void CupsServer::sendJob(const CupsQueue& queue, const std::string& title, std::string bytes,
                         const std::string& operation) {
    const CupsLibrary& cups = cupsLibrary(operation);
    run(operation, [&cups, queue, title, bytes = std::move(bytes), operation](CupsStop& stop) {
        sendCupsJob(cups, queue, title, bytes, stop, operation);
    });
}

void CupsServer::run(const std::string& operation, std::function<void(CupsStop&)> work) {
    const auto step = std::make_shared<Step>(Clock::now() + NetworkAnswerLimit);
    if (!step->endSignal.valid()) throw console::Failure::fromErrno(operation, errno);
    try {
        const SignalsBlocked blocked;
        std::thread([step, work = std::move(work), operation] {
            std::optional<console::Failure> failure;
            try {
                work(step->stop);
            } catch (const console::Failure& thrown) {
                failure = thrown;
            } catch (const std::exception& thrown) {
                failure = console::Failure(operation, thrown.what());
            }
            {
                const std::lock_guard lock(step->mutex);
                step->failure = std::move(failure);
                step->done = true;
                step->ended.notify_all();
            }
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = ::write(step->endSignal.get(), &one, sizeof one);
        }).detach();
    } catch (const std::system_error& error) {
        throw console::Failure(operation, error.what());
    }
    // However the wait ends, the step learns that nobody waits for it.
    struct Leave {
        Step& step;
        ~Leave() { step.stop.abandon(); }
    } leave{*step};
    if (waysOut_ > 0)
        waitQuietly(*step, operation);
    else
        waitLive(*step, operation);
    if (step->failure) throw *step->failure;
}

void CupsServer::waitLive(Step& step, const std::string& operation) {
    const int fd = step.endSignal.get();
    struct Watch {
        console::Console& con;
        int id;
        ~Watch() { con.removeWatch(id); }
    } watch{con_, con_.addWatch(
                      fd,
                      [fd] {
                          std::uint64_t count = 0;
                          [[maybe_unused]] const ssize_t n = ::read(fd, &count, sizeof count);
                      },
                      [&step] { return step.finished(); })};
    if (!waitUntil(
            con_, step.stop.deadline(), NetworkSlice, [&step] { return step.finished(); },
            networkTurn(con_, waitHook_, operation)))
        throw console::Failure(operation, troubleReason(CupsTrouble::NoAnswer));
}

void CupsServer::waitQuietly(Step& step, const std::string& operation) {
    std::unique_lock lock(step.mutex);
    if (!step.ended.wait_until(lock, step.stop.deadline(), [&step] { return step.done; }))
        throw console::Failure(operation, troubleReason(CupsTrouble::NoAnswer));
}

}  // namespace devices
