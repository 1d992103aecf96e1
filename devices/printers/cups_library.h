// libcups, loaded the first time a printer is a CUPS queue. Linked into the
// program, it and what it needs (GnuTLS, Kerberos, Avahi, D-Bus) would more
// than double the memory of every run, printing or not; loaded on demand,
// only a run that prints through CUPS pays for it, and a machine without
// libcups still runs everything else.
#pragma once

#include <cups/cups.h>

#include <string>

namespace devices {

// The calls the printers make, by the types <cups/cups.h> gives them. Every
// one that talks to the server is given the step's own connection: those
// that are not (cupsGetNamedDest, cupsCreateJob) fall back on connections
// of libcups's own, with waits of its own, when the first one fails.
struct CupsLibrary {
    decltype(&::cupsSetPasswordCB2) setPasswordCB2;
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsUser) user;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::httpConnect2) connect2;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpError) error;
    decltype(&::httpClose) close;
    decltype(&::httpAssembleURIf) assembleUri;
    decltype(&::cupsGetDefault2) getDefault2;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippAddStrings) addStrings;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetCount) getCount;
    decltype(&::ippGetInteger) getInteger;
    decltype(&::ippGetString) getString;
    decltype(&::ippDelete) deleteIpp;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::cupsStartDocument) startDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsFinishDocument) finishDocument;
    decltype(&::cupsCancelJob2) cancelJob2;
};

// The library, loaded once and kept for the rest of the run. Throws
// console::Failure of `operation` when it cannot be loaded or lacks a call,
// with the loader's reason.
const CupsLibrary& cupsLibrary(const std::string& operation);

}  // namespace devices
