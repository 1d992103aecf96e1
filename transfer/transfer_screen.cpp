#include "transfer/transfer_screen.h"

namespace transfer {

// The selection screen itself arrives with the waypoint transfer work; until
// then leaving it at once is what Esc on it would do.
void runTransferScreen(console::Console&, devices::Channels& channels, std::int16_t& transferState,
                       std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&) {
    channels.removeScratchFile();
    transferState = 0;
}

}  // namespace transfer
