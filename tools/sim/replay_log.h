// A recorded receiver log as terno-sim replays it: the receiver's lines
// without the collectors' comments, and the line rate they are sent at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// 4800 baud, ten bits a character.
inline constexpr double LineRate = 480;

// The lines without their line ends, those starting with "#" left out.
// Throws SimError when the file cannot be read or holds no line to send.
std::vector<std::string> readReplayLog(const std::filesystem::path& path);

}  // namespace sim
