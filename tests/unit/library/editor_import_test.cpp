// Real terno-gpx imports, run again and again by threads of the test while
// an editor saves again and again: no import that said it saved the library
// is lost, and every import that ran while the editor had the library was
// turned away as being edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "editor_fixture.h"
#include "support/terno_gpx_run.h"

namespace {

using library_tests::contents;
using library_tests::createdLibrary;
using library_tests::recordLine;
namespace keys = console::keys;

constexpr int Importers = 3;
// The last save waits for 120 * 3 = 360 ended imports, fewer than the 498 there are.
constexpr int Saves = 120;
// Import n fills record n + 1 alone; record 1 is the editor's.
constexpr int Imports = 498;

// Both the GPX file and the expected record take the name from here, so they agree.
std::string importedName(int record) {
    return "IMPORT " + std::to_string(record);
}

// What one import did, kept by the thread that ran it and judged after all threads are joined.
struct Import {
    int record;
    // Started and ended while the editor had the library.
    bool whileEditing;
    testing_support::TernoGpxRun run;

    bool saved() const { return run.status == 0 && run.out.ends_with("GPSWPT.DAT saved.\n"); }
};

struct EditorImports : library_tests::EditorFixture {
    // If the test ends early, the threads are joined here while the members they use still exist;
    // destroying a joinable std::thread would end the process. After stopImporters the list is
    // empty and nothing is joined twice.
    ~EditorImports() override {
        stop = true;
        for (auto& importer : importers) importer.join();
    }

    void startImporters() {
        // Set before the first thread starts, so that the first imports already count as run
        // beside the editor.
        editing = true;
        for (int i = 0; i < Importers; ++i) importers.emplace_back([this] { importAgain(); });
    }

    void importAgain() {
        // The increment gives each thread a number of its own, so no two imports fill the same
        // record. Since stop is tested only between imports, an import once begun is finished and
        // recorded.
        for (int n; !stop && (n = ++started) <= Imports;) {
            const int record = n + 1;
            const auto gpx = work / ("point" + std::to_string(record) + ".gpx");
            work.write(gpx.filename(),
                       testing_support::gpxOfOnePoint(record, importedName(record)));
            const bool startedWhileEditing = editing;
            auto run = testing_support::runTernoGpx({"import", gpx.string(), dir.path().string()},
                                                    work / ("point" + std::to_string(record)));
            // The flag goes from true to false once and never back, so true before and after the
            // run means true all through it.
            const bool whileEditing = startedWhileEditing && editing;
            {
                const std::lock_guard lock(mutex);
                imports.push_back({record, whileEditing, std::move(run)});
            }
            // Counted only after the result is in the list, so a waiter that sees the number can
            // rely on that many entries.
            ++finished;
            finished.notify_all();
        }
    }

    // Until `count` imports have ended, or every import has.
    void awaitImports(int count) {
        const int target = std::min(count, Imports);
        // wait returns once the value differs from `seen`, at once if it has already changed, so
        // an import ending between the load and the wait is not missed.
        for (int seen = finished; seen < target; seen = finished) finished.wait(seen);
    }

    void stopImporters() {
        stop = true;
        for (auto& importer : importers) importer.join();
        importers.clear();
    }

    testing_support::TempDir work;
    std::atomic<bool> editing{false};
    std::atomic<bool> stop{false};
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::mutex mutex;
    std::vector<Import> imports;
    std::vector<std::thread> importers;
};

TEST_F(EditorImports, NoneThatSaidSavedIsLost) {
    keys.then([&] { startImporters(); });
    for (int save = 1; save <= Saves; ++save) {
        // Each save has imports before it, and more running through it.
        keys.then([&, save] { awaitImports(save * Importers); });
        // Left goes back to column 24, so each save overwrites the same digit, by turns with 1 and
        // 2, and has a change to write.
        keys.type(save % 2 ? "1" : "2").press(keys::Left).press(keys::F2);
    }
    // Cleared before the Esc that gives up the library, because an import still running then may
    // rightly be saved.
    keys.then([&] { editing = false; });
    keys.press(keys::Esc);
    EXPECT_TRUE(edit());
    // The threads must be done before the list is read without the mutex and before the file is
    // compared.
    stopImporters();

    std::string expected = createdLibrary();
    // Save 120 is even and typed "2", so record 1 ends as 2000.000N.
    expected.replace(0, 45, recordLine(1, Saves % 2 ? "1000.000N" : "2000.000N"));
    int saved = 0;
    int refused = 0;
    for (const Import& import : imports) {
        SCOPED_TRACE("record " + std::to_string(import.record));
        if (import.saved()) {
            ++saved;
            expected.replace(
                (import.record - 1) * 45, 45,
                recordLine(import.record, testing_support::PointLatitude,
                           testing_support::PointLongitude, importedName(import.record)));
        } else {
            ++refused;
            EXPECT_EQ(import.run.status, 1);
            EXPECT_TRUE(
                import.run.err.starts_with("terno-gpx: GPSWPT.DAT is being edited elsewhere.\n"))
                << import.run.err;
        }
        EXPECT_FALSE(import.whileEditing && import.saved()) << "saved while the editor had it";
    }
    const std::string library = contents(dir / "GPSWPT.DAT");
    // Counts the saved imports whose own record is not in the file. The comparison of the whole
    // library below also catches a change to any other record.
    int lost = 0;
    for (const Import& import : imports)
        lost += import.saved() && library.substr((import.record - 1) * 45, 45) !=
                                      expected.substr((import.record - 1) * 45, 45);
    EXPECT_EQ(lost, 0) << "of " << saved << " imports that said GPSWPT.DAT saved.";
    EXPECT_TRUE(library == expected) << "the library is not the editor's with every import";
    // At least 360 imports end before the flag is cleared, and each of those has to be refused, so
    // 120 is a low bar.
    EXPECT_GE(refused, Saves) << "the imports did not run beside the editor";
}

}  // namespace
