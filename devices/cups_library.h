// libcups, loaded the first time a printer is a CUPS queue. Linked into the
// program, it and what it needs (GnuTLS, Kerberos, Avahi, D-Bus) would more
// than double the memory of every run, printing or not; loaded on demand,
// only a run that prints through CUPS pays for it, and a machine without
// libcups still runs everything else.
#pragma once

#include <cups/cups.h>

#include <string>

namespace devices {

// The calls the printers make, by the types <cups/cups.h> gives them.
struct CupsLibrary {
    decltype(&::cupsSetPasswordCB2) setPasswordCB2;
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::httpConnect2) connect2;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpClose) close;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsGetOption) getOption;
    decltype(&::cupsCopyDestInfo) copyDestInfo;
    decltype(&::cupsFreeDestInfo) freeDestInfo;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetString) getString;
    decltype(&::ippDelete) deleteIpp;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::cupsCreateDestJob) createDestJob;
    decltype(&::cupsStartDestDocument) startDestDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsFinishDestDocument) finishDestDocument;
    decltype(&::cupsCancelDestJob) cancelDestJob;
};

// The library, loaded once and kept for the rest of the run. Throws
// console::Failure of `operation` when it cannot be loaded or lacks a call,
// with the loader's reason.
const CupsLibrary& cupsLibrary(const std::string& operation);

}  // namespace devices
