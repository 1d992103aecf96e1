// Satellites in view over every constellation: a receiver that sends GSV
// per talker (GP, GL, GA, GB) is seen whole, not one constellation at a
// time.
#pragma once

#include <string>
#include <vector>

namespace monitor {

class SatellitesInView {
  public:
    // Notes the count of a GSV message from `talker` on `signal` (empty
    // before NMEA 4.11) and gives the number to show: the sum over talkers
    // of each one's latest count, where a talker that sends one set per
    // signal counts once, with the largest. With one talker it is that
    // talker's count as it arrived.
    std::string note(const std::string& talker, const std::string& signal,
                     const std::string& count);
    // A new visit of the monitor starts from nothing.
    void clear() { counts_.clear(); }

  private:
    struct Count {
        std::string talker;
        std::string signal;
        std::string text;
        int number;  // the text as a number, 0 when it is none
    };
    std::vector<Count> counts_;
};

}  // namespace monitor
