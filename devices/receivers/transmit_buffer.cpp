/*
 * Models the buffer by a single instant, when the line will have sent its last character; room and
 * waiting times are worked out back from it. Adding does not check for room.
 */
#include "devices/receivers/transmit_buffer.h"

#include <algorithm>

namespace devices {

namespace {

constexpr long long NanosecondsPerSecond = 1'000'000'000;

}  // namespace

TransmitBuffer::TransmitBuffer(const SerialSettings& settings)
    : size_(settings.transmitBufferSize),
      bitsPerCharacter_(settings.bitsPerCharacter()),
      speed_(settings.speed) {}

std::chrono::nanoseconds TransmitBuffer::lineTime(std::size_t count) const {
    return std::chrono::nanoseconds(static_cast<long long>(count) * bitsPerCharacter_ *
                                    NanosecondsPerSecond / speed_);
}

std::size_t TransmitBuffer::room(Clock::time_point now) const {
    if (emptyAt_ <= now) return size_;
    const long long left = std::chrono::nanoseconds(emptyAt_ - now).count();
    const long long perCharacter = bitsPerCharacter_ * NanosecondsPerSecond;
    // Rounds up: at 9600 baud and 10 bits, 1 ms left is 0.96 of a character and holds one place.
    const auto held = static_cast<std::size_t>((left * speed_ + perCharacter - 1) / perCharacter);
    return size_ - std::min(size_, held);
}

TransmitBuffer::Clock::time_point TransmitBuffer::nextPieceAt(std::size_t count) const {
    const std::size_t piece = count <= size_ ? count : std::max<std::size_t>(size_ / 2, 1);
    // With size 100 and count 250 the piece is 50, which fits 50 character times before the buffer
    // empties.
    return emptyAt_ - lineTime(size_ - piece);
}

void TransmitBuffer::add(std::size_t count, Clock::time_point now) {
    // An idle line starts from `now`; counting from a past instant would make the characters seem
    // sent too early.
    emptyAt_ = std::max(emptyAt_, now) + lineTime(count);
}

}  // namespace devices
