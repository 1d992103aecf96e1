// Ends the test process with a message when the program stops asking for
// keys: a program stuck in a loop without a key read would otherwise hold
// the suite until the runner's own time limit, without saying where.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace fault_tests {

class StallWatchdog {
  public:
    StallWatchdog(std::chrono::seconds limit, std::string what)
        : limit_(limit), what_(std::move(what)), watcher_([this] { watch(); }) {}
    ~StallWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        watcher_.join();
    }
    StallWatchdog(const StallWatchdog&) = delete;
    StallWatchdog& operator=(const StallWatchdog&) = delete;

    // The program has read a key (or found none).
    void alive() {
        std::lock_guard<std::mutex> lock(mutex_);
        last_ = std::chrono::steady_clock::now();
    }

  private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (!stopping_ && std::chrono::steady_clock::now() - last_ > limit_) {
                std::fprintf(stderr, "no key read for %lld s: %s\n",
                             static_cast<long long>(limit_.count()), what_.c_str());
                std::abort();
            }
        }
    }

    const std::chrono::seconds limit_;
    const std::string what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::thread watcher_;
};

}  // namespace fault_tests
