// Lines arriving in pieces from a pty or a TCP client.
#include "tools/sim/line_splitter.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(SimLineSplitter, JoinsPiecesAndSkipsEmptyLines) {
    sim::LineSplitter splitter;
    EXPECT_EQ(splitter.feed("$GPWPL,1"), Lines{});
    // Either CR or LF ends a line, so the run of them yields empty lines, which are dropped. The
    // trailing $GP has no end yet and waits for the next feed.
    EXPECT_EQ(splitter.feed("23\r\n\r$GPRTE\n$GP"), (Lines{"$GPWPL,123", "$GPRTE"}));
    EXPECT_EQ(splitter.feed("X\r"), Lines{"$GPX"});
}

TEST(SimLineSplitter, TakesALineThatNeverEndsAsItStands) {
    sim::LineSplitter splitter;
    const std::string chunk(4096, 'x');
    std::size_t taken = 0;
    // 40 chunks of 4096 make 163840 characters, well past the 65536 at which an endless line is
    // handed out.
    for (int i = 0; i < 40; ++i)
        for (const std::string& line : splitter.feed(chunk)) {
            EXPECT_LE(line.size(), 65536u + chunk.size());
            taken += line.size();
        }
    EXPECT_GT(taken, 0u);
}

}  // namespace
