// The port table: every string in a row parses, and opens the port the row
// names, so that no screen opens one port under the other's name.
#include "devices/open_strings.h"

#include <gtest/gtest.h>

#include "devices/open_string.h"

namespace {

TEST(OpenStrings, EveryRowOpensThePortItNames) {
    const char* expected[2][2] = {{"COM1", "LPT1"}, {"COM2", "LPT2"}};
    for (int row = 0; row < 2; ++row) {
        const devices::SerialOpenStrings& serial = devices::SerialPorts[row];
        EXPECT_EQ(serial.name, expected[row][0]);
        for (std::string_view openString : {serial.monitor, serial.uploadCheck, serial.upload}) {
            SCOPED_TRACE(openString);
            const auto target = devices::parseOpenString(openString);
            ASSERT_TRUE(std::holds_alternative<devices::SerialSettings>(target));
            EXPECT_EQ(devices::displayName(target), serial.name);
        }
        const auto printer = devices::parseOpenString(devices::PrinterPorts[row]);
        ASSERT_TRUE(std::holds_alternative<devices::PrinterTarget>(printer));
        EXPECT_EQ(devices::displayName(printer), expected[row][1]);
    }
}

}  // namespace
