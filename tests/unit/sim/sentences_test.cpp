// The sentences as terno's monitor reads them: each value lands in the field
// the monitor keeps it in, and every checksum is right.
#include "tools/sim/sentences.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "devices/nmea_checksum.h"
#include "sim_test_support.h"

namespace {

using monitor::MonitorMode;
using monitor::SentenceType;
using sim_testing::decode;

// Turns one fixed set of values into NMEA sentences and checks them both as raw text and as
// terno's monitor decodes them. The sample fix and steering data feed every test, some of which
// change a copy first, so the expected strings follow from the numbers here. The builders' output
// goes through lines to gain its line ends and then through decode, where the mode decides which
// sentences are recognised.
sim::Fix sampleFix() {
    sim::Fix fix;
    fix.utcTime = "123519";
    // Day, month, year: 22 December 2026.
    fix.utcDate = "221226";
    // Degrees plus minutes over 60, south and west negative: 50 degrees 45.5 minutes north is sent
    // as 5045.500,N and 1 degree 6.25 minutes west as 00106.250,W.
    fix.position = {50 + 45.5 / 60, -(1 + 6.25 / 60)};
    fix.speedKnots = 6.54;
    fix.courseTrue = 52.47;
    // East is positive, so this is 1.2 degrees west, and magnetic values come out larger than true
    // ones: 52.47 + 1.2 = 53.67, sent as 053.7.
    fix.variationEast = -1.2;
    // Number, elevation, azimuth and signal strength. Five satellites need two GSV sentences, as
    // one holds four; number 7 has no signal and is left out of those used.
    fix.satellites = {
        {2, 62, 48, 49}, {5, 24, 301, 36}, {7, 71, 187, 0}, {9, 12, 262, 30}, {13, 45, 92, 43}};
    fix.satellitesUsed = {2, 5, 9, 13};
    fix.pdop = 1.83;
    fix.hdop = 0.96;
    fix.vdop = 1.5;
    return fix;
}

sim::Steering sampleSteering() {
    sim::Steering s;
    s.originId = "001";
    s.destinationId = "007";
    s.destination = {50 + 47 / 60.0, -(1 + 8 / 60.0)};
    // Negative is left of the track, so the monitor should be told to steer right by 0.26.
    s.crossTrack = -0.256;
    // The two kinds of line differ just enough to round apart, 330.0 and 1.8 against 330.1 and
    // 1.9, so a sentence that took the wrong pair would show.
    s.greatCircleBearing = 330.04;
    s.greatCircleDistance = 1.84;
    s.rhumbLineBearing = 330.11;
    s.rhumbLineDistance = 1.86;
    s.closingVelocity = 5.9;
    return s;
}

// The builders return sentences without line ends; the reader gets them as they would come over
// the port.
std::string lines(const std::vector<std::string>& sentences) {
    std::string bytes;
    for (const std::string& s : sentences) bytes += s + "\r\n";
    return bytes;
}

// The order matters: the Gps test expects the recognised types in just this sequence. GSV has a
// loop because the number of its sentences depends on the satellites in view.
std::vector<std::string> all(const sim::Fix& fix, const sim::Steering& s) {
    std::vector<std::string> result{sim::ggaSentence(fix), sim::gsaSentence(fix)};
    for (const std::string& gsv : sim::gsvSentences(fix)) result.push_back(gsv);
    for (const std::string& line :
         {sim::rmcSentence(fix), sim::gllSentence(fix), sim::rmbSentence(fix, s),
          sim::bwcSentence(fix, s), sim::bwrSentence(fix, s), sim::vtgSentence(fix),
          sim::xteSentence(fix, s)})
        result.push_back(line);
    return result;
}

TEST(SimSentences, EveryChecksumIsRight) {
    sim::Fix lost = sampleFix();
    lost.valid = false;
    for (const sim::Fix& fix : {sampleFix(), lost})
        for (const std::string& s : all(fix, sampleSteering())) {
            // Guards the index arithmetic below, where a shorter string would make the unsigned
            // size wrap round.
            ASSERT_GE(s.size(), 4u);
            ASSERT_EQ(s[0], '$') << s;
            ASSERT_EQ(s[s.size() - 3], '*') << s;
            // The checksum covers what lies between $ and *, so four characters are taken off: the
            // $, the * and the two digits.
            EXPECT_EQ(s.substr(s.size() - 2), devices::nmeaChecksum(s.substr(1, s.size() - 4)))
                << s;
            EXPECT_LE(s.size(), 82u) << "longer than NMEA allows: " << s;
        }
}

// terno's reader tests for BWC on every other field, so a second without a
// fix must carry as many fields as one with it.
TEST(SimSentences, LostFixKeepsTheNumberOfFields) {
    sim::Fix lost = sampleFix();
    lost.valid = false;
    // Commas stand for fields, since an empty field still keeps its comma.
    const auto fields = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
    const auto withFix = all(sampleFix(), sampleSteering());
    const auto without = all(lost, sampleSteering());
    // The loop pairs sentences by position, so a lost fix must also produce the same number of
    // them.
    ASSERT_EQ(withFix.size(), without.size());
    for (std::size_t i = 0; i < withFix.size(); ++i)
        EXPECT_EQ(fields(withFix[i]), fields(without[i])) << withFix[i] << "\n" << without[i];
}

TEST(SimSentences, GpsGroupLandsInTheMonitorsFields) {
    const sim::Fix fix = sampleFix();
    const auto d = decode(lines(all(fix, sampleSteering())), MonitorMode::Gps);
    // BWC, BWR, VTG and XTE are in the bytes too, but this mode passes over them.
    const std::vector<SentenceType> expected = {
        SentenceType::Gga, SentenceType::Gsa, SentenceType::Gsv, SentenceType::Gsv,
        SentenceType::Rmc, SentenceType::Gll, SentenceType::Rmb};
    EXPECT_EQ(d.types, expected);
    const auto& v = d.values;
    EXPECT_EQ(v.fixQuality, "1");
    EXPECT_EQ(v.satellitesInUse, "04");
    EXPECT_EQ(v.satellitesInView, "05");
    EXPECT_EQ(v.pdop, "1.8");
    EXPECT_EQ(v.hdop, "1.0");
    EXPECT_EQ(v.utcTime, "123519");
    EXPECT_EQ(v.utcDate, "221226");
    EXPECT_EQ(v.speedKnots, "006.5");
    EXPECT_EQ(v.courseTrue, "052.5");
    EXPECT_EQ(v.magVariation, "001.2");
    EXPECT_EQ(v.magVariationDir, "W");
    EXPECT_EQ(v.gllLatitude, "5045.500");
    EXPECT_EQ(v.gllLatHemisphere, "N");
    EXPECT_EQ(v.gllLongitude, "00106.250");
    EXPECT_EQ(v.gllLonHemisphere, "W");
    EXPECT_EQ(v.xteStatus, "A");
    EXPECT_EQ(v.xteMagnitude, "0.26");
    EXPECT_EQ(v.steerDirection, "R");  // left of the track
    EXPECT_EQ(v.destinationId, "007");
    // No BWR is read in this mode; RMB fills these fields, and with the rhumb line's figures: 1.86
    // gives 001.9, where the great circle's 1.84 would give 001.8.
    EXPECT_EQ(v.bwrDistance, "001.9");
    EXPECT_EQ(v.bwrBearingTrue, "330.1");
    EXPECT_EQ(v.closingVelocity, "005.9");
    EXPECT_EQ(d.log.trackSide, "LeftOfTrack ");
}

TEST(SimSentences, NavigationGroupLandsInTheMonitorsFields) {
    const sim::Fix fix = sampleFix();
    sim::Steering s = sampleSteering();
    // Right of the track this time, so that both steering directions are covered between the two
    // group tests.
    s.crossTrack = 1.234;
    const std::string bytes =
        lines({sim::bwcSentence(fix, s), sim::bwrSentence(fix, s), sim::vtgSentence(fix),
               sim::gllSentence(fix), sim::xteSentence(fix, s)});
    const auto d = decode(bytes, MonitorMode::Navigation);
    const std::vector<SentenceType> expected = {SentenceType::Bwc, SentenceType::Bwr,
                                                SentenceType::Vtg, SentenceType::Gll,
                                                SentenceType::Xte};
    EXPECT_EQ(d.types, expected);
    const auto& v = d.values;
    EXPECT_EQ(v.bwcBearingTrue, "330.0");
    // 330.04 + 1.2 = 331.24.
    EXPECT_EQ(v.bwcBearingMag, "331.2");  // 1.2 degrees west
    EXPECT_EQ(v.bwcDistance, "001.8");
    EXPECT_EQ(v.bwrBearingTrue, "330.1");
    EXPECT_EQ(v.bwrBearingMag, "331.3");
    EXPECT_EQ(v.bwrDistance, "001.9");
    EXPECT_EQ(v.destinationId, "007");
    EXPECT_EQ(v.courseTrue, "052.5");
    EXPECT_EQ(v.courseMag, "053.7");
    EXPECT_EQ(v.speedKnots, "006.5");
    EXPECT_EQ(v.gllLatitude, "5045.500");
    EXPECT_EQ(v.xteStatus, "A");
    EXPECT_EQ(v.xteMagnitude, "1.23");
    EXPECT_EQ(v.steerDirection, "L");
}

TEST(SimSentences, LostFixSaysSoInEveryGroup) {
    sim::Fix fix = sampleFix();
    fix.valid = false;
    const auto nav = decode(lines(all(fix, sampleSteering())), MonitorMode::Navigation);
    EXPECT_EQ(nav.values.xteStatus, "V");
    EXPECT_EQ(nav.values.bwrBearingTrue, "");
    EXPECT_EQ(nav.values.courseTrue, "");
    // The last position is repeated, as receivers do, with status V.
    EXPECT_EQ(nav.values.gllLatitude, "5045.500");
    // GGA keeps the time but leaves its four position fields empty, unlike GLL, and reports
    // quality 0 with no satellites used.
    EXPECT_EQ(sim::ggaSentence(fix).substr(0, 27), "$GPGGA,123519,,,,,0,00,,,,,");
}

TEST(SimSentences, DifferentialFixIsQualityTwo) {
    sim::Fix fix = sampleFix();
    fix.differential = true;
    EXPECT_EQ(decode(lines({sim::ggaSentence(fix)}), MonitorMode::Gps).values.fixQuality, "2");
    // W is the sample's variation direction and D the mode; the * pins the mode as the last field
    // before the checksum.
    EXPECT_NE(sim::rmcSentence(fix).find(",W,D*"), std::string::npos);
}

}  // namespace
