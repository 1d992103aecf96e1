#include "devices/cups_job.h"

#include <sys/socket.h>

#include <memory>
#include <utility>

#include "console/flow/failure.h"
#include "devices/cups_library.h"

namespace devices {

namespace {

constexpr int ConnectLimitMs = 5000;
constexpr double ReplyLimitSeconds = 10.0;
constexpr std::string_view StoppedState = "5";

struct CloseHttp {
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->close(http); }
};
struct FreeDest {
    const CupsLibrary* cups;
    void operator()(cups_dest_t* dest) const { cups->freeDests(1, dest); }
};
struct FreeInfo {
    const CupsLibrary* cups;
    void operator()(cups_dinfo_t* info) const { cups->freeDestInfo(info); }
};
using Http = std::unique_ptr<http_t, CloseHttp>;
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
using Info = std::unique_ptr<cups_dinfo_t, FreeInfo>;

// A server that asks for a password is refused it: the program runs full
// screen and has no way to ask.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

// CUPS's last reason; the screens and messages end it themselves.
std::string lastReason(const CupsLibrary& cups) {
    std::string reason = cups.lastErrorString();
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    return reason;
}

[[noreturn]] void fail(const CupsLibrary& cups, const std::string& operation) {
    throw console::Failure(operation, lastReason(cups));
}

Http connect(const CupsLibrary& cups, const std::string& operation) {
    cups.setPasswordCB2(noPassword, nullptr);
    http_t* http = cups.connect2(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(),
                                 1, ConnectLimitMs, nullptr);
    if (!http) throw console::Failure(operation, "CUPS server not reached: " + lastReason(cups));
    // Without a callback a reply that takes longer is an error.
    cups.setTimeout(http, ReplyLimitSeconds, nullptr, nullptr);
    return Http(http, CloseHttp{&cups});
}

Dest findDest(const CupsLibrary& cups, http_t* http, const CupsQueue& queue,
              const std::string& operation) {
    cups_dest_t* dest =
        cups.getNamedDest(http, queue.name.empty() ? nullptr : queue.name.c_str(), nullptr);
    if (!dest) fail(cups, operation);
    return Dest(dest, FreeDest{&cups});
}

std::string option(const CupsLibrary& cups, const cups_dest_t& dest, const char* name) {
    const char* value = cups.getOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

// Why the queue was stopped, as whoever stopped it said.
std::string stateMessage(const CupsLibrary& cups, http_t* http, const cups_dest_t& dest) {
    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   option(cups, dest, "printer-uri-supported").c_str());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                   "printer-state-message");
    ipp_t* response = cups.doRequest(http, request, "/");
    const char* message = cups.getString(
        cups.findAttribute(response, "printer-state-message", IPP_TAG_TEXT), 0, nullptr);
    std::string text = message ? message : "";
    cups.deleteIpp(response);
    return text;
}

// A stopped queue would take a job and hold it without a word.
void refuseStopped(const CupsLibrary& cups, http_t* http, const cups_dest_t& dest,
                   const std::string& operation) {
    if (option(cups, dest, "printer-state") != StoppedState) return;
    std::string why = stateMessage(cups, http, dest);
    if (why.empty()) why = option(cups, dest, "printer-state-reasons");
    throw console::Failure(operation, "queue " + std::string(dest.name) + " is stopped" +
                                          (why.empty() ? "" : ": " + why));
}

// The server's connection and the queue, which takes a job now.
struct Queue {
    Http http;
    Dest dest;
};

Queue openQueue(const CupsLibrary& cups, const CupsQueue& queue, const std::string& operation) {
    Http http = connect(cups, operation);
    Dest dest = findDest(cups, http.get(), queue, operation);
    refuseStopped(cups, http.get(), *dest, operation);
    return {std::move(http), std::move(dest)};
}

}  // namespace

void checkCupsQueue(const CupsQueue& queue, const std::string& operation) {
    openQueue(cupsLibrary(operation), queue, operation);
}

void sendCupsJob(const CupsQueue& queue, const std::string& title, std::string_view bytes,
                 const std::string& operation) {
    const CupsLibrary& cups = cupsLibrary(operation);
    const Queue opened = openQueue(cups, queue, operation);
    http_t* const http = opened.http.get();
    cups_dest_t* const dest = opened.dest.get();
    const Info info(cups.copyDestInfo(http, dest), FreeInfo{&cups});
    if (!info) fail(cups, operation);
    int job = 0;
    if (cups.createDestJob(http, dest, info.get(), &job, title.c_str(), 0, nullptr) !=
        IPP_STATUS_OK)
        fail(cups, operation);
    // A job that cannot be finished is cancelled, with the reason it failed;
    // a document still being sent must end before the connection can carry
    // the cancel.
    const auto abandoned = [&](bool documentOpen) {
        console::Failure failure(operation, lastReason(cups));
        if (documentOpen) cups.finishDestDocument(http, dest, info.get());
        cups.cancelDestJob(http, dest, job);
        return failure;
    };
    if (cups.startDestDocument(http, dest, info.get(), job, title.c_str(), CUPS_FORMAT_RAW, 0,
                               nullptr, 1) != HTTP_STATUS_CONTINUE)
        throw abandoned(false);
    if (cups.writeRequestData(http, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        throw abandoned(true);
    if (cups.finishDestDocument(http, dest, info.get()) != IPP_STATUS_OK) throw abandoned(false);
}

}  // namespace devices
