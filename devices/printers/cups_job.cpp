#include "devices/printers/cups_job.h"

#include <sys/socket.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "console/flow/failure.h"
#include "devices/printers/printout_text.h"
#include "devices/receivers/socket_address.h"

namespace devices {

namespace {

using Clock = CupsStop::Clock;

// How often a wait on a step's connection asks whether to go on.
constexpr double WaitSliceSeconds = 0.1;
// What the queue check asks of a queue.
constexpr const char* QueueAttributes[] = {"printer-state", "printer-state-message",
                                           "printer-state-reasons", "printer-make-and-model"};

// How a queue takes a printout: the paper's own bytes, or text for its
// driver to lay out (printout_text.h).
enum class JobForm { Raw, Text };

struct JobFormRow {
    JobForm form;
    const char* documentFormat;
};

// The text's charset named with its type; CUPS's text filter (texttopdf)
// lays out UTF-8.
constexpr JobFormRow JobForms[] = {
    {JobForm::Raw, CUPS_FORMAT_RAW},
    {JobForm::Text, "text/plain;charset=utf-8"},
};

// The make and model the scheduler gives a queue that has no driver of its
// own: a raw queue, and a class, whose members may be raw. The printer-type
// bits say nothing of a driver, and a raw queue lists every document
// format as supported, text/plain among them, since it passes all through.
constexpr std::string_view DriverlessModels[] = {"Local Raw Printer", "Local Printer Class"};

struct TroubleText {
    CupsTrouble trouble;
    std::string_view text;
};

constexpr TroubleText TroubleTexts[] = {
    {CupsTrouble::NotRunning, "CUPS is not running"},
    {CupsTrouble::NotReached, "CUPS server not reached"},
    {CupsTrouble::NoAnswer, "CUPS server did not answer within"},
    {CupsTrouble::WentAway, "CUPS server went away"},
    {CupsTrouble::WentAwayDuringJob, "CUPS server went away during the job"},
};

struct CloseHttp {
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->close(http); }
};
struct DeleteIpp {
    const CupsLibrary* cups;
    void operator()(ipp_t* ipp) const { cups->deleteIpp(ipp); }
};
using Http = std::unique_ptr<http_t, CloseHttp>;
using Ipp = std::unique_ptr<ipp_t, DeleteIpp>;

// A server that asks for a password is refused it: the program runs full
// screen and has no way to ask.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

int keepWaiting(http_t*, void* stop) {
    return static_cast<CupsStop*>(stop)->goOn() ? 1 : 0;
}

// CUPS's last reason; the screens and messages end it themselves.
std::string lastReason(const CupsLibrary& cups) {
    std::string reason = cups.lastErrorString();
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    return reason;
}

// The server's socket, or a loopback name: a server there that cannot be
// reached is not running.
bool onThisMachine(std::string_view server) {
    if (server.starts_with('/')) return true;
    std::string_view host = server;
    if (host.starts_with('['))
        host = host.substr(1, host.find(']') - 1);
    else if (std::count(host.begin(), host.end(), ':') == 1)
        host = host.substr(0, host.find(':'));
    return host == "localhost" || host.starts_with("127.") || host == "::1";
}

// Whether a job exists on the server yet.
enum class Stage { Queue, Job };

// Why a request on the connection failed: the step's deadline, a server
// that is gone, or the server's own word.
std::string failureReason(const CupsLibrary& cups, http_t* http, const CupsStop& stop,
                          Stage stage) {
    if (stop.timedOut()) return troubleReason(CupsTrouble::NoAnswer);
    if (cups.error(http) != 0 || cups.lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return troubleReason(stage == Stage::Job ? CupsTrouble::WentAwayDuringJob
                                                 : CupsTrouble::WentAway);
    return lastReason(cups);
}

[[noreturn]] void fail(const CupsLibrary& cups, http_t* http, const CupsStop& stop, Stage stage,
                       const std::string& operation) {
    throw console::Failure(operation, failureReason(cups, http, stop, stage));
}

bool failed(const CupsLibrary& cups, const Ipp& response) {
    return !response || cups.lastError() > IPP_STATUS_OK_CONFLICTING;
}

// The step's own connection: libcups's own would wait as long as it likes.
Http connect(const CupsLibrary& cups, CupsStop& stop, const std::string& operation) {
    cups.setPasswordCB2(noPassword, nullptr);
    const char* server = cups.server();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(stop.deadline() - Clock::now());
    http_t* http = cups.connect2(server, cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1,
                                 static_cast<int>(std::max<long>(left.count(), 1)), nullptr);
    if (!http) {
        // libcups says "Host is down" of a socket nobody listens on.
        if (onThisMachine(server))
            throw console::Failure(operation, troubleReason(CupsTrouble::NotRunning));
        throw console::Failure(operation,
                               troubleReason(CupsTrouble::NotReached) + ": " + lastReason(cups));
    }
    cups.setTimeout(http, WaitSliceSeconds, keepWaiting, &stop);
    return Http(http, CloseHttp{&cups});
}

std::string text(const CupsLibrary& cups, ipp_t* response, const char* name, ipp_tag_t tag) {
    ipp_attribute_t* attribute = cups.findAttribute(response, name, tag);
    std::string joined;
    for (int i = 0; i < cups.getCount(attribute); ++i) {
        if (const char* value = cups.getString(attribute, i, nullptr))
            joined += (joined.empty() ? "" : ",") + std::string(value);
    }
    return joined;
}

// A queue that takes a job now, by its name, its URI and the form of its
// jobs.
struct Queue {
    std::string name;
    std::string uri;
    JobForm form;
};

// The default destination's name, as lp finds it: the user's, or the
// server's.
std::string defaultQueue(const CupsLibrary& cups, http_t* http, const CupsStop& stop,
                         const std::string& operation) {
    if (const char* name = cups.getDefault2(http)) return name;
    if (cups.lastError() == IPP_STATUS_ERROR_NOT_FOUND && cups.error(http) == 0)
        throw console::Failure(operation, "No default destination");
    fail(cups, http, stop, Stage::Queue, operation);
}

Queue findQueue(const CupsLibrary& cups, http_t* http, const CupsQueue& queue, const CupsStop& stop,
                const std::string& operation) {
    const std::string name =
        queue.name.empty() ? defaultQueue(cups, http, stop, operation) : queue.name;
    char uri[HTTP_MAX_URI];
    cups.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.port(),
                     "/printers/%s", name.c_str());
    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                   cups.user());
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    static_cast<int>(std::size(QueueAttributes)), nullptr, QueueAttributes);
    const Ipp response(cups.doRequest(http, request, "/"), DeleteIpp{&cups});
    if (failed(cups, response)) fail(cups, http, stop, Stage::Queue, operation);
    // A stopped queue would take a job and hold it without a word; why, as
    // whoever stopped it said.
    const int state =
        cups.getInteger(cups.findAttribute(response.get(), "printer-state", IPP_TAG_ENUM), 0);
    if (state == IPP_PSTATE_STOPPED) {
        std::string why = text(cups, response.get(), "printer-state-message", IPP_TAG_TEXT);
        if (why.empty()) why = text(cups, response.get(), "printer-state-reasons", IPP_TAG_KEYWORD);
        throw console::Failure(operation,
                               "queue " + name + " is stopped" + (why.empty() ? "" : ": " + why));
    }
    const std::string model = text(cups, response.get(), "printer-make-and-model", IPP_TAG_TEXT);
    const bool raw = std::find(std::begin(DriverlessModels), std::end(DriverlessModels), model) !=
                     std::end(DriverlessModels);
    return {name, uri, raw ? JobForm::Raw : JobForm::Text};
}

int createJob(const CupsLibrary& cups, http_t* http, const Queue& queue, const std::string& title,
              const CupsStop& stop, const std::string& operation) {
    ipp_t* request = cups.newRequest(IPP_OP_CREATE_JOB);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   queue.uri.c_str());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                   cups.user());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    const Ipp response(cups.doRequest(http, request, "/"), DeleteIpp{&cups});
    const int job =
        cups.getInteger(cups.findAttribute(response.get(), "job-id", IPP_TAG_INTEGER), 0);
    if (failed(cups, response) || job == 0) fail(cups, http, stop, Stage::Queue, operation);
    return job;
}

}  // namespace

std::string troubleReason(CupsTrouble trouble) {
    const auto* row = std::find_if(std::begin(TroubleTexts), std::end(TroubleTexts),
                                   [&](const TroubleText& t) { return t.trouble == trouble; });
    std::string reason(row->text);
    if (trouble == CupsTrouble::NoAnswer)
        reason += " " + std::to_string(NetworkAnswerLimit.count()) + " s";
    return reason;
}

bool CupsStop::goOn() {
    if (abandoned_) return false;
    if (Clock::now() < deadline_) return true;
    timedOut_ = true;
    return false;
}

namespace {

// The connection and the queue's look that every step begins with. A server
// just woken from a stop may drop a client's first connection: as the look
// makes no job, it is tried once more on a fresh connection, within the
// step's limit.
Queue reachQueue(const CupsLibrary& cups, const CupsQueue& queue, CupsStop& stop,
                 const std::string& operation, Http& connection) {
    for (int attempt = 1;; ++attempt) {
        try {
            connection = connect(cups, stop, operation);
            return findQueue(cups, connection.get(), queue, stop, operation);
        } catch (const console::Failure& failure) {
            if (attempt == 2 || stop.timedOut() || stop.abandoned() ||
                failure.reason() != troubleReason(CupsTrouble::WentAway))
                throw;
        }
    }
}

}  // namespace

void checkCupsQueue(const CupsLibrary& cups, const CupsQueue& queue, CupsStop& stop,
                    const std::string& operation) {
    Http connection;
    reachQueue(cups, queue, stop, operation, connection);
}

void sendCupsJob(const CupsLibrary& cups, const CupsQueue& queue, const std::string& title,
                 std::string_view bytes, CupsStop& stop, const std::string& operation) {
    Http connection;
    // The queue may have been stopped since the open.
    const Queue found = reachQueue(cups, queue, stop, operation, connection);
    http_t* const http = connection.get();
    // A job made once the program waits no more would print what it keeps
    // to send again.
    if (stop.abandoned()) return;
    const int job = createJob(cups, http, found, title, stop, operation);
    const char* const name = found.name.c_str();
    // A job that cannot be finished is cancelled, with the reason it failed;
    // a document still being sent must end before the connection can carry
    // the cancel.
    const auto cancelled = [&](bool documentOpen) {
        console::Failure failure(operation, failureReason(cups, http, stop, Stage::Job));
        if (documentOpen) cups.finishDocument(http, name);
        cups.cancelJob2(http, name, job, 0);
        return failure;
    };
    if (stop.abandoned()) throw cancelled(false);
    const auto* form = std::find_if(std::begin(JobForms), std::end(JobForms),
                                    [&](const JobFormRow& row) { return row.form == found.form; });
    std::string asText;
    std::string_view document = bytes;
    if (found.form == JobForm::Text) document = asText = printoutText(bytes);
    if (cups.startDocument(http, name, job, title.c_str(), form->documentFormat, 1) !=
        HTTP_STATUS_CONTINUE)
        throw cancelled(false);
    if (cups.writeRequestData(http, document.data(), document.size()) != HTTP_STATUS_CONTINUE)
        throw cancelled(true);
    if (cups.finishDocument(http, name) != IPP_STATUS_OK) throw cancelled(false);
}

}  // namespace devices
