// Every library file that loads is saved so that it loads back to the same
// table, and saves the same bytes again: what a quoted field (another tool's
// CSV export) or a hand-edited one brings in that the unquoted file cannot
// keep is mended by the load, a comma or a double quote in a name becoming a
// blank. A library without such fields saves byte for byte as it was.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "library/library_file.h"
#include "library_test_support.h"
#include "support/headless_fixture.h"
#include "support/waypoint_entries.h"
#include "tools/sim/sample_library.h"

namespace {

using library::WaypointEntry;
using library::WaypointTable;
using library_tests::contents;
using library_tests::createdLibrary;
using library_tests::EditorFixture;
using library_tests::recordLine;
namespace keys = console::keys;

// Both helpers work on one file, GPSWPT.DAT in the fixture's directory: load overwrites it with
// the given bytes and reads it into a new table, save writes a table over it and hands back the
// bytes. What passes between calls is the table or the byte string, so a test can chain them as
// save(load(bytes)). The lower-case name given to the library has to reach the upper-case file.
struct LibraryRoundTrip : testing_support::ConsoleFixture {
    WaypointTable load(const std::string& bytes) {
        dir.write("GPSWPT.DAT", bytes);
        devices::Channels channels(con, map);
        WaypointTable table;
        library::loadLibrary(channels, table, "gpswpt.dat");
        return table;
    }

    std::string save(const WaypointTable& table) {
        devices::Channels channels(con, map);
        library::saveLibrary(channels, table, "gpswpt.dat");
        // The bytes are read while channels is still in scope, so saveLibrary must have put them
        // on disk by the time it returns.
        return contents(dir / "GPSWPT.DAT");
    }
};

// Where two library files differ, by line; "" when they are the same.
std::string firstDifference(const std::string& got, const std::string& expected) {
    if (got == expected) return "";
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    const std::size_t line = at / 45;
    return "line " + std::to_string(line + 1) + " is \"" + got.substr(line * 45, 45) +
           "\", not \"" + expected.substr(line * 45, 45) + "\"";
}

// The created library with `line` (CR LF included) in place of record 4.
std::string withRecord4(const std::string& line) {
    const std::string created = createdLibrary();
    // Record 4 is bytes 135 to 179. The line put there may have another length: one with the name
    // X has 28 bytes, which moves record 5 from byte 180 to 163, so a load by fixed offsets would
    // misread the rest.
    return created.substr(0, 3 * 45) + line + created.substr(4 * 45);
}

constexpr auto entry = testing_support::waypointEntry;

TEST_F(LibraryRoundTrip, EveryFieldLoadsAsItSavesAndLoadsBack) {
    // Built by count because a zero byte in a plain literal would end the text there; joined as a
    // std::string it stays in the line.
    const std::string nul(1, '\0');
    struct Case {
        const char* what;
        std::string line;  // record 4 as the file holds it
        WaypointEntry loaded;
    };
    // The expected values also fix the order of the mending. A comma becomes a blank before
    // leading blanks go, so ", NAME" loads as NAME. Leading blanks go before the cut to 18
    // characters, so two blanks and the letters A to V load as A to R, not A to P. The quoted
    // longitude 001,29.800W has 11 characters and loses its W to the width of 10. Tabs go at the
    // front of a name but stay inside it or at its end.
    const Case cases[] = {
        {"a quoted name holding a comma", "004,5042.600N,00129.800W,\"QUOTED, NAME\"\r\n",
         entry("004", "5042.600N", "00129.800W", "QUOTED  NAME")},
        {"a double quote inside a name", "004,5042.600N,00129.800W,A\"B\r\n",
         entry("004", "5042.600N", "00129.800W", "A B")},
        {"a quoted name beginning with a comma", "004,5042.600N,00129.800W,\", NAME\"\r\n",
         entry("004", "5042.600N", "00129.800W", "NAME")},
        {"a quoted name of only a comma", "004,5042.600N,00129.800W,\",\"\r\n",
         entry("004", "5042.600N", "00129.800W", "")},
        {"a quoted name beginning with blanks", "004,5042.600N,00129.800W,\"  LEAD\"\r\n",
         entry("004", "5042.600N", "00129.800W", "LEAD")},
        {"a quoted name beginning with a tab", "004,5042.600N,00129.800W,\"\t \tTAB\"\r\n",
         entry("004", "5042.600N", "00129.800W", "TAB")},
        {"a tab inside a name", "004,5042.600N,00129.800W,A\tB\t\r\n",
         entry("004", "5042.600N", "00129.800W", "A\tB\t")},
        {"a quoted name holding a line end", "004,5042.600N,00129.800W,\"CR\rLF\nEND\"\r\n",
         entry("004", "5042.600N", "00129.800W", "CR LF END")},
        {"a quoted name holding a zero byte", "004,5042.600N,00129.800W,\"A" + nul + "B\"\r\n",
         entry("004", "5042.600N", "00129.800W", "AB")},
        {"a quoted name longer than its width",
         "004,5042.600N,00129.800W,\"  ABCDEFGHIJKLMNOPQRSTUV\"\r\n",
         entry("004", "5042.600N", "00129.800W", "ABCDEFGHIJKLMNOPQR")},
        {"a quoted number holding a comma", "\"0,4\",5042.600N,00129.800W,X\r\n",
         entry("0 4", "5042.600N", "00129.800W", "X")},
        {"a double quote behind a tab in front of the number", "\t\"004,5042.600N,00129.800W,X\r\n",
         entry("004", "5042.600N", "00129.800W", "X")},
        {"a double quote behind a zero byte in front of the latitude",
         "004," + nul + "\"5042.600N,00129.800W,X\r\n",
         entry("004", "5042.600N", "00129.800W", "X")},
        {"a quoted latitude beginning with a blank", "004,\" 5042.600N\",00129.800W,X\r\n",
         entry("004", "5042.600N", "00129.800W", "X")},
        {"a quoted longitude holding a comma", "004,5042.600N,\"001,29.800W\",X\r\n",
         entry("004", "5042.600N", "001 29.800", "X")},
        // Already read back as it is, and so kept.
        {"a double quote inside a latitude", "004,50\"2.600N,00129.800W,X\r\n",
         entry("004", "50\"2.600N", "00129.800W", "X")},
        {"a latitude longer than its width", "004,5042.6000000N,00129.800W,X\r\n",
         entry("004", "5042.6000", "00129.800W", "X")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WaypointTable loaded = load(withRecord4(c.line));
        EXPECT_EQ(loaded[4].number.text(), c.loaded.number.text());
        EXPECT_EQ(loaded[4].latitude.text(), c.loaded.latitude.text());
        EXPECT_EQ(loaded[4].longitude.text(), c.loaded.longitude.text());
        EXPECT_EQ(loaded[4].name.text(), c.loaded.name.text());
        // Nothing after the record has moved.
        EXPECT_EQ(loaded[5], WaypointTable{}[5]);
        // The last record: a line too many or too few after the odd one would show here.
        EXPECT_EQ(loaded[500], WaypointTable{}[500]);

        // Whatever length the odd line had, the save must give 500 lines of 45 bytes, 22500 in
        // all. Loading that must change nothing more, so the second table and the second save
        // equal the first: the mending is complete after one load.
        const std::string saved = save(loaded);
        EXPECT_EQ(saved.size(), 22500u);
        const WaypointTable again = load(saved);
        EXPECT_TRUE(again == loaded) << "the saved file loads as another table";
        EXPECT_EQ(firstDifference(save(again), saved), "");
    }
}

TEST_F(LibraryRoundTrip, ALibraryWithoutSuchFieldsSavesByteForByte) {
    for (const std::string& library : {createdLibrary(), sim::sampleLibraryText()}) {
        // The comparison is with the input itself, so padding, line ends and the number of records
        // must all survive the way through the table.
        EXPECT_EQ(firstDifference(save(load(library)), library), "");
    }
}

using EditorOnAQuotedName = EditorFixture;

TEST_F(EditorOnAQuotedName, TheEditRowShowsABlankWhereTheCommaWasAndTwoVisitsKeepTheLibrary) {
    const std::string quoted = "004,5042.600N,00129.800W,\"QUOTED, NAME\"\r\n";
    const std::string created = createdLibrary();
    dir.write("GPSWPT.DAT", created.substr(0, 3 * 45) + quoted + created.substr(4 * 45));

    // A change elsewhere makes Esc save the whole library.
    goTo(4);
    keys.then([&] { EXPECT_EQ(editRow(), "004   5042.600N   00129.800W   QUOTED  NAME      "); });
    // Down goes to record 5, and after Right the typed 1 lands on the second digit of 0000.000N,
    // giving 0100.000N.
    keys.press(keys::Down).press(keys::Right).type("1").press(keys::Esc);
    EXPECT_TRUE(edit());

    std::string expected = created;
    // Record 4 is expected in its mended, unquoted form although the edit was made in record 5.
    // Both replacements put 45 bytes in place of 45, so the offsets of the other records hold.
    expected.replace(3 * 45, 45, recordLine(4, "5042.600N", "00129.800W", "QUOTED  NAME"));
    expected.replace(4 * 45, 45, recordLine(5, "0100.000N"));
    EXPECT_EQ(firstDifference(contents(dir / "GPSWPT.DAT"), expected), "");

    // The second visit finds every record where it was.
    script();
    goTo(4);
    keys.then([&] { EXPECT_EQ(editRow(), "004   5042.600N   00129.800W   QUOTED  NAME      "); });
    keys.press(keys::Down).then([&] {
        EXPECT_EQ(editRow(), "005   0100.000N   00000.000W   " + std::string(18, ' '));
    });
    keys.press(keys::Right).type("2").press(keys::Esc);
    dir.write("GPTST.DAT", "");
    EXPECT_TRUE(edit());
    // Builds on the first visit's result: record 4 keeps its mended line and record 5 alone
    // changes.
    expected.replace(4 * 45, 45, recordLine(5, "0200.000N"));
    EXPECT_EQ(firstDifference(contents(dir / "GPSWPT.DAT"), expected), "");
}

}  // namespace
