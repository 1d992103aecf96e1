// A serial port's receive buffer: a fixed number of characters that have
// arrived and not been read; what arrives while it is full is refused.
#pragma once

#include <cstddef>
#include <vector>

namespace devices {

class ReceiveRing {
  public:
    explicit ReceiveRing(std::size_t capacity) : bytes_(capacity) {}

    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == bytes_.size(); }
    std::size_t capacity() const { return bytes_.size(); }
    std::size_t room() const { return bytes_.size() - count_; }
    void clear() { head_ = count_ = 0; }
    unsigned char front() const { return bytes_[head_]; }
    void pop() {
        head_ = (head_ + 1) % bytes_.size();
        --count_;
    }
    // False when there is no room: the character is dropped.
    bool push(unsigned char c) {
        if (full()) return false;
        bytes_[(head_ + count_) % bytes_.size()] = c;
        ++count_;
        return true;
    }

  private:
    std::vector<unsigned char> bytes_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace devices
