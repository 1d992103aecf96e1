// An LPT value is a path unless it begins with "cups:", in any letter case;
// after it comes a queue name CUPS could have, or nothing for its default
// destination.
#include "devices/printers/printer_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "device_test_support.h"
#include "support/raised_failure.h"

namespace {

// An empty queue stands both for a path and for a refused value; the failure text tells the two
// apart.
struct AddressCase {
    const char* value;
    std::optional<devices::CupsQueue> queue;
    // The failure's reason; empty when the value is taken.
    std::string failure;
};

void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << '"' << c.value << '"';
}

const AddressCase AddressCases[] = {
    {"/dev/lp0", std::nullopt, ""},
    {"lpt1.txt", std::nullopt, ""},
    {"./cups:Q", std::nullopt, ""},
    {"cups:", devices::CupsQueue{""}, ""},
    {"cups:Q", devices::CupsQueue{"Q"}, ""},
    {"cups:Chart_Room-2.1", devices::CupsQueue{"Chart_Room-2.1"}, ""},
    {"CUPS:Q", devices::CupsQueue{"Q"}, ""},
    {"Cups:", devices::CupsQueue{""}, ""},
    {"cups://localhost/Q", std::nullopt, "not a CUPS queue name"},
    {"cups:Chart Room", std::nullopt, "not a CUPS queue name"},
    {"cups:Q#2", std::nullopt, "not a CUPS queue name"},
    {"cups:Q\t", std::nullopt, "not a CUPS queue name"},
};

class PrinterAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PrinterAddress, IsParsed) {
    const AddressCase& c = GetParam();
    // The comparison runs inside the lambda, so it is reached only when parsing returns. For a
    // refused value the exception skips it, and the row is judged by the failure text below.
    const std::string failure = device_tests::failureOf(
        [&] { EXPECT_EQ(devices::parsePrinterAddress(c.value, "open LPT1"), c.queue) << c.value; });
    EXPECT_EQ(failure, c.failure.empty() ? "" : "open LPT1: " + c.failure) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Values, PrinterAddress, ::testing::ValuesIn(AddressCases));

TEST(PrinterAddressLimits, AQueueNameHasAtMost127Characters) {
    EXPECT_TRUE(devices::parsePrinterAddress("cups:" + std::string(127, 'q'), "open LPT1"));
    const std::string value = "cups:" + std::string(128, 'q');
    const auto failure =
        testing_support::raisedBy([&] { devices::parsePrinterAddress(value, "open LPT1"); });
    EXPECT_EQ(failure.reason, "a queue name has at most 127 characters");
    EXPECT_EQ(failure.subject, value);
}

}  // namespace
