// The checksum against sentences recorded from real receivers.
#include "devices/nmea_checksum.h"

#include <gtest/gtest.h>

namespace {

// `body` is what stands between the "$" and the "*", neither of which counts towards the checksum.
struct Case {
    const char* body;
    const char* checksum;
};

TEST(NmeaChecksum, MatchesRecordedSentences) {
    // The checksum is two digits, with a leading zero as in "0E". An empty body gives "00", the
    // XOR of no characters.
    const Case cases[] = {
        {"GPGLL,3854.5087,N,07726.4523,W,125106,V,S", "55"},
        {"GPXTE,V,V,,,N,S", "43"},
        {"GPRMB,V,,,,,,,,,,,,A,S", "0E"},
        {"GPGLL,4916.45,N,12311.12,W", "71"},
        {"", "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devices::nmeaChecksum(c.body), c.checksum) << c.body;
        EXPECT_EQ(devices::checksummed(c.body), std::string("$") + c.body + "*" + c.checksum);
    }
}

}  // namespace
