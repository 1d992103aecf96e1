#include "devices/printers/cups_library.h"

#include <dlfcn.h>

#include <optional>

#include "console/flow/failure.h"

namespace devices {

namespace {

// The soname of libcups2, whose calls the header declares.
constexpr const char* LibraryName = "libcups.so.2";

template <typename Call>
bool resolve(void* handle, const char* name, Call& call) {
    call = reinterpret_cast<Call>(::dlsym(handle, name));
    return call != nullptr;
}

// Every call, or the loader's reason for the first that is missing.
std::optional<std::string> load(CupsLibrary& cups) {
    void* handle = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::string(::dlerror());
    // Kept loaded: a step the program stopped waiting for may still be in it.
    const bool complete =
        resolve(handle, "cupsSetPasswordCB2", cups.setPasswordCB2) &&
        resolve(handle, "cupsServer", cups.server) && resolve(handle, "ippPort", cups.port) &&
        resolve(handle, "cupsEncryption", cups.encryption) &&
        resolve(handle, "cupsUser", cups.user) &&
        resolve(handle, "cupsLastError", cups.lastError) &&
        resolve(handle, "cupsLastErrorString", cups.lastErrorString) &&
        resolve(handle, "httpConnect2", cups.connect2) &&
        resolve(handle, "httpSetTimeout", cups.setTimeout) &&
        resolve(handle, "httpError", cups.error) && resolve(handle, "httpClose", cups.close) &&
        resolve(handle, "httpAssembleURIf", cups.assembleUri) &&
        resolve(handle, "cupsGetDefault2", cups.getDefault2) &&
        resolve(handle, "ippNewRequest", cups.newRequest) &&
        resolve(handle, "ippAddString", cups.addString) &&
        resolve(handle, "ippAddStrings", cups.addStrings) &&
        resolve(handle, "ippFindAttribute", cups.findAttribute) &&
        resolve(handle, "ippGetCount", cups.getCount) &&
        resolve(handle, "ippGetInteger", cups.getInteger) &&
        resolve(handle, "ippGetString", cups.getString) &&
        resolve(handle, "ippDelete", cups.deleteIpp) &&
        resolve(handle, "cupsDoRequest", cups.doRequest) &&
        resolve(handle, "cupsStartDocument", cups.startDocument) &&
        resolve(handle, "cupsWriteRequestData", cups.writeRequestData) &&
        resolve(handle, "cupsFinishDocument", cups.finishDocument) &&
        resolve(handle, "cupsCancelJob2", cups.cancelJob2);
    if (!complete) return std::string(::dlerror());
    return std::nullopt;
}

}  // namespace

const CupsLibrary& cupsLibrary(const std::string& operation) {
    struct Loaded {
        CupsLibrary cups;
        std::optional<std::string> failure;
    };
    static const Loaded loaded = [] {
        Loaded attempt;
        attempt.failure = load(attempt.cups);
        return attempt;
    }();
    if (loaded.failure)
        throw console::Failure(operation, "CUPS cannot be used: " + *loaded.failure);
    return loaded.cups;
}

}  // namespace devices
