#include "devices/receivers/network_port.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>

#include "console/flow/failure.h"

namespace devices {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// However often a port is asked to connect, it connects at most this often.
constexpr auto ConnectInterval = milliseconds(250);
// A receiver sends every second; a stream that has said nothing for this
// long has lost its peer, whether or not the peer said goodbye.
constexpr auto SilentPeer = std::chrono::seconds(15);
// Keep-alive probes find a peer that vanished from an idle connection.
constexpr int KeepAliveIdleS = 10;
constexpr int KeepAliveIntervalS = 5;
constexpr int KeepAliveProbes = 3;

constexpr std::string_view GpsdWatch = "?WATCH={\"enable\":true,\"nmea\":true}\n";

// gpsd's own JSON objects share the stream with the sentences: only lines
// that start as a sentence does pass.
std::function<bool(unsigned char)> sentencesOnly() {
    return [keeping = false, atLineStart = true](unsigned char c) mutable {
        if (atLineStart) keeping = c == '$' || c == '!';
        atLineStart = c == '\n';
        return keeping;
    };
}

}  // namespace

NetworkPort::NetworkPort(console::Console& con, const SerialSettings& settings,
                         const ReceiverAddress& address, Direction direction, TurnHook readWaitHook,
                         Recording recording, Clock::time_point& lastConnect)
    : Target(std::string(portRow(settings.port).name), direction, std::move(readWaitHook)),
      con_(con),
      address_(address),
      intake_(con, settings.port, settings.receiveBufferSize),
      transmit_(settings) {
    if (address_.kind == NetworkKind::Gpsd) intake_.setFilter(sentencesOnly());
    open(std::move(recording), lastConnect);
}

void NetworkPort::open(Recording recording, Clock::time_point& lastConnect) {
    const std::string operation = "open " + name();
    waitUntil(con_, lastConnect + ConnectInterval, ConnectInterval, nullptr,
              networkTurn(con_, waitHook(), operation));
    lastConnect = Clock::now();
    const bool datagrams = address_.kind == NetworkKind::Udp;
    if (datagrams)
        bindDatagrams();
    else
        connectStream();
    if (address_.kind == NetworkKind::Gpsd) writeStream(GpsdWatch, operation);
    intake_.start(fd_.get(), direction() == Direction::Input,
                  datagrams ? Intake::Datagrams : Intake::Stream, std::move(recording));
}

bool NetworkPort::silentTooLong() const {
    return address_.kind != NetworkKind::Udp && Clock::now() - intake_.lastInput() >= SilentPeer;
}

bool NetworkPort::restart() {
    if (intake_.disconnected() || silentTooLong()) return false;
    intake_.discardInput();
    return true;
}

void NetworkPort::checkLink() {
    if (!intake_.disconnected() && silentTooLong())
        intake_.disconnect("no data for " + std::to_string(SilentPeer.count()) + " seconds");
}

void NetworkPort::connectStream() {
    const std::string operation = "open " + name();
    const auto addresses = resolve(con_, address_.endpoint, SOCK_STREAM, operation,
                                   networkTurn(con_, waitHook(), operation));
    takeFirst(addresses, SOCK_STREAM, ECONNREFUSED, operation, [&](const SocketAddress& address) {
        const int on = 1;
        ::setsockopt(fd_.get(), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
        ::setsockopt(fd_.get(), IPPROTO_TCP, TCP_KEEPIDLE, &KeepAliveIdleS, sizeof KeepAliveIdleS);
        ::setsockopt(fd_.get(), IPPROTO_TCP, TCP_KEEPINTVL, &KeepAliveIntervalS,
                     sizeof KeepAliveIntervalS);
        ::setsockopt(fd_.get(), IPPROTO_TCP, TCP_KEEPCNT, &KeepAliveProbes, sizeof KeepAliveProbes);
        if (::connect(fd_.get(), address.get(), address.length) == 0) return 0;
        if (errno != EINPROGRESS) return errno;
        awaitConnect(operation);
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd_.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        return error;
    });
}

void NetworkPort::bindDatagrams() {
    const std::string operation = "open " + name();
    const TurnHook turn = networkTurn(con_, waitHook(), operation);
    if (address_.uploadTo)
        uploadTo_ = resolve(con_, *address_.uploadTo, SOCK_DGRAM, operation, turn).front();
    const auto addresses = resolve(con_, address_.endpoint, SOCK_DGRAM, operation, turn);
    takeFirst(addresses, SOCK_DGRAM, EADDRNOTAVAIL, operation, [&](const SocketAddress& address) {
        // Other listeners on the same port (a chart program) keep theirs.
        const int on = 1;
        ::setsockopt(fd_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::setsockopt(fd_.get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        return ::bind(fd_.get(), address.get(), address.length) == 0 ? 0 : errno;
    });
}

// Each address the name has, in the resolver's order, until one is taken.
void NetworkPort::takeFirst(const std::vector<SocketAddress>& addresses, int type, int error,
                            const std::string& operation,
                            const std::function<int(const SocketAddress&)>& take) {
    for (const auto& address : addresses) {
        fd_ = UniqueFd(::socket(address.family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        error = fd_.valid() ? take(address) : errno;
        if (error == 0) return;
    }
    fd_.close();
    throw console::Failure::fromErrno(operation, error);
}

void NetworkPort::awaitConnect(const std::string& operation) {
    const bool answered = waitUntil(
        con_, Clock::now() + NetworkAnswerLimit, NetworkSlice,
        [this] { return writable(fd_.get()); }, networkTurn(con_, waitHook(), operation));
    if (!answered)
        throw console::Failure(
            operation,
            "no answer within " + std::to_string(NetworkAnswerLimit.count()) + " seconds");
}

std::string NetworkPort::readField() {
    intake_.checkOverflow();
    return intake_.readField(waitHook());
}

std::string NetworkPort::readLine() {
    intake_.checkOverflow();
    return intake_.readLine(waitHook());
}

void NetworkPort::write(std::string_view bytes) {
    const std::string operation = "write " + name();
    if (address_.kind == NetworkKind::Gpsd)
        throw console::Failure(operation, "gpsd takes no uploads");
    if (address_.kind == NetworkKind::Udp) {
        if (!uploadTo_) throw console::Failure(operation, "this port only receives");
        awaitRoom(line(), bytes.size());
        if (::sendto(fd_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL, uploadTo_->get(),
                     uploadTo_->length) < 0)
            throw console::Failure::fromErrno(operation, errno);
        transmit_.add(bytes.size(), TransmitBuffer::Clock::now());
        written_ = true;
        return;
    }
    if (!written_) {
        // The send queue holds a transmit buffer's worth: a peer that stops
        // reading soon leaves the writes waiting, where a queue of the
        // system's size would take in the whole upload unread.
        const int size = static_cast<int>(transmit_.size());
        ::setsockopt(fd_.get(), SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    }
    writeStream(bytes, operation);
    written_ = true;
}

void NetworkPort::writeStream(std::string_view bytes, const std::string& operation) {
    if (intake_.disconnected()) throw console::Failure(operation, "device disconnected");
    // A peer that has gone fails the sends with one of these.
    bool tookSome = false;
    if (!writePaced(line(), bytes, operation, {EPIPE, ECONNRESET}, tookSome)) {
        intake_.disconnect();
        throw console::Failure(operation, "device disconnected");
    }
}

PacedLine NetworkPort::line() {
    return {.con = con_, .fd = fd_.get(), .socket = true, .transmit = &transmit_};
}

void NetworkPort::close() {
    if (written_ && !intake_.disconnected()) {
        // The peer learns from the stream's end that the upload is whole.
        if (address_.kind != NetworkKind::Udp) ::shutdown(fd_.get(), SHUT_WR);
        awaitSent(line(), "close " + name(), [this]() -> std::optional<int> {
            // The peer's own end: it has read up to ours.
            if (intake_.disconnected()) return std::nullopt;
            int queued = 0;
            if (::ioctl(fd_.get(), SIOCOUTQ, &queued) != 0) return 0;
            return queued;
        });
    }
    intake_.stop();
    fd_.close();
}

}  // namespace devices
