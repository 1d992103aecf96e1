#include "library/library_editor.h"

namespace library {

// The editor's screens arrive with the waypoint library work; until then
// leaving at once is what Esc on it would do.
void EditWaypointLibrary(console::Console&, devices::Channels& channels) {
    channels.removeScratchFile();
}

}  // namespace library
