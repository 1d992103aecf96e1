// The network options' addresses: a bare port serves loopback only, and a
// bad one is refused with the option's name.
#include "tools/sim/net_address.h"

#include <gtest/gtest.h>

#include "tools/sim/sim_error.h"

namespace {

// Resolves a text and turns the result back into text, so that the tests compare readable
// addresses instead of socket structures. The fallback is the host used when the text holds a bare
// port.
std::string resolved(const std::string& text, const std::string& option,
                     const std::string& fallback) {
    const sim::NetAddress a = sim::resolveAddress(text, option, fallback);
    return sim::describeAddress(a.get(), a.length);
}

TEST(SimNetAddress, ResolvesHostsAndBarePorts) {
    EXPECT_EQ(resolved("10110", "--tcp", "127.0.0.1"), "127.0.0.1:10110");
    // Port 0 is accepted and kept as it is.
    EXPECT_EQ(resolved("127.0.0.2:0", "--tcp", "127.0.0.1"), "127.0.0.2:0");
    EXPECT_EQ(resolved("[::1]:2947", "--tcp", "127.0.0.1"), "[::1]:2947");
    EXPECT_EQ(resolved("127.255.255.255:10110", "--udp", ""), "127.255.255.255:10110");
}

TEST(SimNetAddress, RefusesWhatIsNoAddress) {
    // A bare port fails for --udp because that option has no fallback host, while the same text
    // passes for --tcp in the test above. 65536 is one more than a 16-bit port can hold.
    for (const auto& [text, option] :
         std::vector<std::pair<std::string, std::string>>{{"10110", "--udp"},
                                                          {"127.0.0.1:x", "--udp"},
                                                          {"127.0.0.1:65536", "--tcp"},
                                                          {"127.0.0.1:-1", "--tcp"},
                                                          {"", "--tcp"}}) {
        try {
            sim::resolveAddress(text, option, option == "--tcp" ? "127.0.0.1" : "");
            ADD_FAILURE() << text << " was taken";
        } catch (const sim::SimError& error) {
            // The message must name the option at fault, since both options go through the same
            // function.
            EXPECT_NE(std::string(error.what()).find("bad " + option), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
