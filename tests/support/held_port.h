// Another program holding a serial port, as gpsd would: a child process of
// the test, under a command name of its own, with the device open, closed
// to other opens (TIOCEXCL) and locked. It lets go when the object goes.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace testing_support {

class HeldPort {
  public:
    HeldPort(const std::string& path, const char* name) {
        int ready[2];
        int release[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the port's holder");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("no process for the port's holder");
        if (pid_ == 0) {
            // Only system calls between fork and exit.
            ::close(ready[0]);
            ::close(release[1]);
            ::prctl(PR_SET_NAME, name);
            const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
            const bool held =
                fd >= 0 && ::ioctl(fd, TIOCEXCL) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            const char answer = held ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
            char none;
            while (::read(release[0], &none, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char answer = 'n';
        const bool told = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        if (!told || answer != 'y') {
            letGo();
            throw std::runtime_error("the holder could not take " + path);
        }
    }
    ~HeldPort() { letGo(); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    pid_t pid() const { return pid_; }

  private:
    void letGo() {
        if (release_ >= 0) ::close(release_);
        release_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
    int release_ = -1;
};

}  // namespace testing_support
