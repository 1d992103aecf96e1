// Arbitrary bytes as the lines a receive reads from its port, taken as a
// transfer of waypoints and routes and written as GPX: the document must
// read back as the import reads any file, with every waypoint and each
// route point that was received. Any other outcome stops the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/flow/failure.h"
#include "exchange/gpx_reading.h"
#include "exchange/received_gpx.h"
#include "exchange/transfer_sentences.h"

namespace {

[[noreturn]] void mismatch(const char* what) {
    std::fprintf(stderr, "transfer sentences: %s\n", what);
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    exchange::TransferSentences sentences;
    // The port's lines: a carriage return or a line feed ends each.
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        if (end > 0) sentences.take(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    const exchange::Received& received = sentences.received();
    const exchange::ReceivedGpx gpx = exchange::gpxOfReceived(received);
    std::size_t routePoints = 0;
    for (const exchange::ReceivedRoute& route : received.routes) routePoints += route.points.size();
    try {
        const exchange::GpxContents contents = exchange::readGpx(gpx.gpx, "received.gpx");
        // Route points all repeat waypoints, which the reading skips.
        if (contents.points.size() != received.waypoints.size())
            mismatch("the GPX reads back with other waypoints");
        if (contents.skipped.size() + gpx.leftOut.size() != routePoints)
            mismatch("route points went missing");
    } catch (const console::Failure& failure) {
        std::fprintf(stderr, "%s: %s\n", failure.operation().c_str(), failure.reason().c_str());
        mismatch("the GPX does not read back");
    }
    return 0;
}
