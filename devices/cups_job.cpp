#include "devices/cups_job.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <memory>

#include "console/flow/failure.h"

namespace devices {

namespace {

constexpr int ConnectLimitMs = 5000;
constexpr double ReplyLimitSeconds = 10.0;
constexpr std::string_view StoppedState = "5";

struct CloseHttp {
    void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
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
std::string lastReason() {
    std::string reason = cupsLastErrorString();
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    return reason;
}

[[noreturn]] void fail(const std::string& operation) {
    throw console::Failure(operation, lastReason());
}

Http connect(const std::string& operation) {
    cupsSetPasswordCB2(noPassword, nullptr);
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                ConnectLimitMs, nullptr);
    if (!http) throw console::Failure(operation, "CUPS server not reached: " + lastReason());
    // Without a callback a reply that takes longer is an error.
    httpSetTimeout(http, ReplyLimitSeconds, nullptr, nullptr);
    return Http(http);
}

Dest findDest(http_t* http, const CupsQueue& queue, const std::string& operation) {
    cups_dest_t* dest =
        cupsGetNamedDest(http, queue.name.empty() ? nullptr : queue.name.c_str(), nullptr);
    if (!dest) fail(operation);
    return Dest(dest);
}

std::string option(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

// Why the queue was stopped, as whoever stopped it said.
std::string stateMessage(http_t* http, const cups_dest_t& dest) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 option(dest, "printer-uri-supported").c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t* response = cupsDoRequest(http, request, "/");
    const char* message =
        ippGetString(ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT), 0, nullptr);
    std::string text = message ? message : "";
    ippDelete(response);
    return text;
}

// A stopped queue would take a job and hold it without a word.
void refuseStopped(http_t* http, const cups_dest_t& dest, const std::string& operation) {
    if (option(dest, "printer-state") != StoppedState) return;
    std::string why = stateMessage(http, dest);
    if (why.empty()) why = option(dest, "printer-state-reasons");
    throw console::Failure(operation, "queue " + std::string(dest.name) + " is stopped" +
                                          (why.empty() ? "" : ": " + why));
}

}  // namespace

void checkCupsQueue(const CupsQueue& queue, const std::string& operation) {
    const Http http = connect(operation);
    const Dest dest = findDest(http.get(), queue, operation);
    refuseStopped(http.get(), *dest, operation);
}

void sendCupsJob(const CupsQueue& queue, const std::string& title, std::string_view bytes,
                 const std::string& operation) {
    const Http http = connect(operation);
    const Dest dest = findDest(http.get(), queue, operation);
    refuseStopped(http.get(), *dest, operation);
    const Info info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info) fail(operation);
    int job = 0;
    if (cupsCreateDestJob(http.get(), dest.get(), info.get(), &job, title.c_str(), 0, nullptr) !=
        IPP_STATUS_OK)
        fail(operation);
    const auto cancelled = [&] {
        console::Failure failure(operation, cupsLastErrorString());
        cupsCancelDestJob(http.get(), dest.get(), job);
        return failure;
    };
    if (cupsStartDestDocument(http.get(), dest.get(), info.get(), job, title.c_str(),
                              CUPS_FORMAT_RAW, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
        throw cancelled();
    if (cupsWriteRequestData(http.get(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
        const console::Failure failure(operation, cupsLastErrorString());
        // The request must end before the connection can carry the cancel.
        cupsFinishDestDocument(http.get(), dest.get(), info.get());
        cupsCancelDestJob(http.get(), dest.get(), job);
        throw failure;
    }
    if (cupsFinishDestDocument(http.get(), dest.get(), info.get()) != IPP_STATUS_OK)
        throw cancelled();
}

}  // namespace devices
