/*
 * Runs an import from the lock on the library to the lines of the report. The table meets the
 * points twice: the reader's check counts them against its records while the file is parsed, then
 * placePoints writes them into it. Saving comes after both, so a failure in either leaves the
 * library on disk untouched. The rest turns the placement and the reader's skipped lines into
 * text.
 */
#include "exchange/gpx_import.h"

#include "devices/files/file_names.h"
#include "exchange/gpx_reading.h"
#include "exchange/placing.h"
#include "exchange/record_room.h"
#include "library/library_file.h"
#include "library/library_lock.h"

namespace exchange {

std::vector<std::string> importGpx(devices::Channels& channels, const ImportRequest& request) {
    const std::string operation = "import " + request.gpxName;
    // Held until the function returns, so that loading, placing and saving happen under one lock.
    const library::LibraryLock lock(channels, request.libraryName);
    library::WaypointTable table;
    if (!request.replace) library::loadLibrary(channels, table, request.libraryName);
    // The library first, so that a file with more points than its free
    // records is refused as soon as it has one too many.
    RecordRoom room(table, operation);
    // This room serves for its failures alone: what take returns is dropped, and placePoints takes
    // the points again with a room that is given the whole list.
    const GpxContents contents =
        readGpx(request.gpx, request.gpxName, [&](const GpxPoint& point) { room.take(point); });
    const Placement placement = placePoints(table, contents.points, operation);
    library::saveLibrary(channels, table, request.libraryName);

    const std::string library = devices::shownFileName(request.libraryName);
    std::vector<std::string> report;
    // Gives "1 point" but "0 points" and "2 points", so the noun must be one that takes a plain s.
    const auto count = [](std::size_t n, const char* what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    std::string summary = count(placement.placed.size(), "point") + " of " + request.gpxName +
                          " imported into " + library;
    if (placement.alreadyHeld > 0)
        summary += ", " + std::to_string(placement.alreadyHeld) + " already in it";
    report.push_back(summary + ":");
    for (const auto& line : placement.placed) report.push_back("  " + line);
    if (!placement.renamed.empty()) {
        report.push_back(count(placement.renamed.size(), "name") + " cut or changed to fit:");
        for (const auto& line : placement.renamed) report.push_back("  " + line);
    }
    if (!placement.held.empty()) {
        report.push_back(count(placement.held.size(), "position") +
                         " held to the editor's limits of " + editorLimitText(Axis::Latitude) +
                         " and " + editorLimitText(Axis::Longitude) + ":");
        for (const auto& line : placement.held) report.push_back("  " + line);
    }
    // Two sources share the heading: points that placing left out, then the route points and
    // tracks that the reader did.
    if (!placement.skipped.empty() || !contents.skipped.empty()) {
        report.push_back("Skipped:");
        for (const auto& line : placement.skipped) report.push_back("  " + line);
        for (const auto& line : contents.skipped) report.push_back("  " + line);
    }
    report.push_back(library + " saved.");
    return report;
}

}  // namespace exchange
