// The transmit buffer's arithmetic on a clock of the test's own: how much
// fits as the line sends, when the next piece of a write may go in, and
// when the line has sent the last character.
#include "devices/receivers/transmit_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using devices::TransmitBuffer;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

const TransmitBuffer::Clock::time_point Start =
    TransmitBuffer::Clock::time_point{} + std::chrono::hours(1);

devices::SerialSettings line(int speed, char parity, int stopBits, std::size_t size) {
    devices::SerialSettings s;
    s.speed = speed;
    s.parity = parity;
    s.stopBits = stopBits;
    s.transmitBufferSize = size;
    return s;
}

TEST(TransmitBuffer, AFullBufferMakesRoomAtTheLineRate) {
    struct Case {
        devices::SerialSettings settings;
        nanoseconds after;
        std::size_t room;
    };
    // 8N1 is 10 bits a character, 8E2 12.
    const Case cases[] = {
        {line(4800, 'N', 1, 2048), nanoseconds(0), 0},
        // A character the line has begun still holds its place.
        {line(4800, 'N', 1, 2048), milliseconds(2), 0},
        {line(4800, 'N', 1, 2048), nanoseconds(2'083'334), 1},
        {line(4800, 'N', 1, 2048), milliseconds(1000), 480},
        {line(4800, 'N', 1, 2048), milliseconds(5000), 2048},
        {line(9600, 'E', 2, 2100), milliseconds(1000), 800},
        {line(115200, 'N', 1, 2048), milliseconds(100), 1152},
    };
    for (const Case& c : cases) {
        TransmitBuffer buffer(c.settings);
        EXPECT_EQ(buffer.room(Start), c.settings.transmitBufferSize);
        buffer.add(c.settings.transmitBufferSize, Start);
        EXPECT_EQ(buffer.room(Start + c.after), c.room)
            << c.settings.speed << " baud after " << c.after.count() << " ns";
    }
}

TEST(TransmitBuffer, AWriteWaitsForItsWholeLengthOrHalfTheBuffer) {
    TransmitBuffer buffer(line(4800, 'N', 1, 2048));
    EXPECT_LE(buffer.nextPieceAt(34), Start);
    buffer.add(2048, Start);
    // 34 characters at 480 a second.
    EXPECT_EQ(buffer.nextPieceAt(34) - Start, nanoseconds(70'833'333));
    EXPECT_EQ(buffer.room(buffer.nextPieceAt(34)), 34u);
    // A write longer than the buffer goes in halves, the line never idle.
    EXPECT_EQ(buffer.nextPieceAt(5000) - Start, milliseconds(2133) + nanoseconds(333'333));
    EXPECT_EQ(buffer.emptyAt() - Start, milliseconds(4266) + nanoseconds(666'666));
}

TEST(TransmitBuffer, FiveHundredWaypointsTakeTheirTimeOnTheLine) {
    struct Case {
        int speed;
        milliseconds lineTime;
    };
    // 17,000 characters of 10 bits.
    const Case cases[] = {{4800, milliseconds(35416)}, {115200, milliseconds(1475)}};
    for (const Case& c : cases) {
        TransmitBuffer buffer(line(c.speed, 'N', 1, 2048));
        auto now = Start;
        for (int waypoint = 0; waypoint < 500; ++waypoint) {
            now = std::max(now, buffer.nextPieceAt(34));
            ASSERT_GE(buffer.room(now), 34u);
            buffer.add(34, now);
        }
        EXPECT_EQ(std::chrono::duration_cast<milliseconds>(buffer.emptyAt() - Start), c.lineTime)
            << c.speed;
    }
}

}  // namespace
