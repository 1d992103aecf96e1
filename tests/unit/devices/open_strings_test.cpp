// The port table: every string in a row parses, and opens the port the row
// names, so that no screen opens one port under the other's name.
#include <gtest/gtest.h>

#include "devices/open_string.h"
#include "devices/ports.h"

namespace {

TEST(OpenStrings, EveryRowOpensThePortItNames) {
    for (const devices::PortRow& row : devices::Ports) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(devices::portNamed(row.name), row.port);
        if (!devices::isSerial(row.port)) {
            const auto printer = devices::parseOpenString(row.name);
            ASSERT_TRUE(std::holds_alternative<devices::PrinterTarget>(printer));
            EXPECT_EQ(devices::displayName(printer), row.name);
            continue;
        }
        for (std::string_view openString : {row.monitor, row.uploadCheck, row.upload}) {
            SCOPED_TRACE(openString);
            const auto target = devices::parseOpenString(openString);
            ASSERT_TRUE(std::holds_alternative<devices::SerialSettings>(target));
            EXPECT_EQ(std::get<devices::SerialSettings>(target).port, row.port);
        }
    }
}

}  // namespace
