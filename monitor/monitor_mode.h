// The monitor's two decoding modes.
#pragma once

namespace monitor {

enum class MonitorMode { Navigation, Gps };

}  // namespace monitor
