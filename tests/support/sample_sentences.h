// Sentences the monitor's tests feed again and again, each as a receiver
// sends it (without its CR LF): a position, a course, a fix, a route, the
// bearings to a waypoint and a cross-track error.
#pragma once

namespace testing_support::sample {

// 49°16.45'N 123°11.12'W.
inline constexpr char Gll[] = "$GPGLL,4916.45,N,12311.12,W*71";
// Course 123° true, 034° magnetic, 5.5 knots.
inline constexpr char Vtg[] = "$GPVTG,123,T,034,M,005.5,N,010.2,K*48";
// Course 084.4°, 22.4 knots, variation 3.1°W.
inline constexpr char Rmc[] =
    "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
// A GPS fix with eight satellites in use.
inline constexpr char Gga[] = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
// Towards waypoint 004: 1.3 NM on 052.5°, closing at 0.5 knots.
inline constexpr char Rmb[] = "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20";
// The rhumb line to waypoint 004.
inline constexpr char Bwr[] = "$GPBWR,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A*2C";
// The great circle to waypoint 007.
inline constexpr char Bwc[] = "$GPBWC,225444,4917.24,N,12309.57,W,123.4,T,125.6,M,1.23,N,007,A*2C";
// A valid cross-track error of 0.25 NM, steer left.
inline constexpr char Xte[] = "$IIXTE,A,A,0.25,L,N*6F";

}  // namespace testing_support::sample
