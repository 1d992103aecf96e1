// A thread that runs a step once a second until its owner goes: a test's
// helper that must act while the code under test is stuck in a call. The
// destructor stops the thread at once, between steps.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace testing_support {

class EverySecond {
  public:
    explicit EverySecond(std::function<void()> step)
        : step_(std::move(step)), thread_([this] { run(); }) {}
    ~EverySecond() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    EverySecond(const EverySecond&) = delete;
    EverySecond& operator=(const EverySecond&) = delete;

  private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
            lock.unlock();
            step_();
            lock.lock();
        }
    }

    const std::function<void()> step_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace testing_support
