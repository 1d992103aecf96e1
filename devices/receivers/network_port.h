// A receiver on the network behind a COM port: a TCP stream, UDP datagrams
// or gpsd's NMEA stream, read through the same receive ring as a serial
// port. Connecting and name lookup keep keys live.
//
// A connection lives until it fails: the monitor's reopen only drops the
// unread input and keeps it, and gpsd's watch with it. One that ends,
// resets or stays silent for 15 s is a receiver unplugged, and the next
// open connects again, never sooner than a quarter second after the last.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "devices/open_string.h"
#include "devices/receivers/receive_intake.h"
#include "devices/receivers/receiver_address.h"
#include "devices/receivers/socket_address.h"
#include "devices/receivers/transmit_buffer.h"
#include "devices/target.h"
#include "devices/unique_fd.h"
#include "devices/write_all.h"

namespace devices {

class NetworkPort : public Target {
  public:
    // The open string's modem lines do not apply; its receive buffer does,
    // and its transmit buffer and line settings pace uploads as a line would.
    // `readWaitHook` runs at every turn while a read, a lookup or a connect
    // waits (see Target::setWaitHook); without one, Esc gives up a lookup
    // or a connect. What the port takes in goes to `recording` too.
    // `lastConnect` is when the port last connected, kept by its owner
    // across ports: the open waits until a quarter second has passed since.
    NetworkPort(console::Console& con, const SerialSettings& settings,
                const ReceiverAddress& address, Direction direction, TurnHook readWaitHook,
                Recording recording, std::chrono::steady_clock::time_point& lastConnect);

    std::string readField() override;
    std::string readLine() override;
    void write(std::string_view bytes) override;
    std::string_view lineEnd() const override { return "\r"; }
    // After an upload, waits until the peer has every byte: the stream's
    // end is sent, then the peer's end or an empty send queue awaited.
    void close() override;
    bool restart() override;
    void checkLink() override;
    bool disconnected() const override { return intake_.disconnected(); }

  private:
    void open(Recording recording, std::chrono::steady_clock::time_point& lastConnect);
    // Whether a stream has had nothing from its peer for too long.
    bool silentTooLong() const;
    void connectStream();
    void bindDatagrams();
    // A socket of `type` for each address in turn, until `take` returns 0
    // for one; otherwise a Failure of the last errno `take` or the socket
    // gave, `error` when there were none.
    void takeFirst(const std::vector<SocketAddress>& addresses, int type, int error,
                   const std::string& operation,
                   const std::function<int(const SocketAddress&)>& take);
    // Waits with keys live until the connect under way is answered.
    void awaitConnect(const std::string& operation);
    void writeStream(std::string_view bytes, const std::string& operation);
    // The line a write or a close goes to.
    PacedLine line();

    console::Console& con_;
    ReceiverAddress address_;
    UniqueFd fd_;
    std::optional<SocketAddress> uploadTo_;
    ReceiveIntake intake_;
    TransmitBuffer transmit_;
    // An upload has begun.
    bool written_ = false;
};

}  // namespace devices
