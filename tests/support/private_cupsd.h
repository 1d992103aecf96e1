// A cupsd of the test's own (tests/support/private_cupsd.sh, which the
// end-to-end tests use too) in a directory of its own, with the raw queue Q
// (and any a test adds) whose jobs the test reads; stopped when the test ends, whatever happens.
// Where cupsd cannot run, running() is false and whyNot() says why. A test
// may hold it still (SIGSTOP: it takes connections and answers nothing) or
// kill it in the middle of a request.
#pragma once

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

class PrivateCupsd {
  public:
    PrivateCupsd() {
        const int status = script({"start", dir_.path().string()});
        if (status != 0) {
            whyNot_ = output();
            if (status != 77) whyNot_ = "private_cupsd.sh start failed: " + whyNot_;
            return;
        }
        running_ = true;
        const std::string socket = (dir_ / "cups.sock").string();
        ::setenv("CUPS_SERVER", socket.c_str(), 1);
        // libcups keeps the server it found first.
        cupsSetServer(socket.c_str());
        addQueue("Q");
    }
    ~PrivateCupsd() {
        stop();
        if (!running_) return;
        ::unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    bool running() const { return running_; }
    const std::string& whyNot() const { return whyNot_; }

    // A queue of a kind private_cupsd.sh makes (raw, text, pdf); false, and
    // whyNot() says why, where this machine lacks what the kind needs.
    bool addQueue(const std::string& name, const std::string& kind = "raw") {
        const int status = script({"queue", dir_.path().string(), name, kind});
        if (status == 77) {
            whyNot_ = output();
            return false;
        }
        check(status);
        return true;
    }
    void stop() { script({"stop", dir_.path().string()}); }
    // Held still, as by a debugger: connections wait in its listen queue and
    // requests in their sockets, unanswered, until it resumes.
    void pause() {
        signal(SIGSTOP);
        paused_ = true;
    }
    // Going again, and answering: after a stop the scheduler may take a
    // moment, on a loaded machine, before it serves new clients again.
    void resume() {
        signal(SIGCONT);
        paused_ = false;
        for (int tries = 0; tries < 100; ++tries) {
            if (spawn({"lpstat", "-r"}) == 0 && output().find("is running") != std::string::npos)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    bool paused() const { return paused_; }
    // Killed at once, in the middle of whatever it does, as soon as its
    // access log has a line for `request` ("Create-Job"), looked for every
    // millisecond for a few seconds; false when none came.
    bool killOnceLogged(const std::string& request) {
        const auto log = dir_ / "log" / "access_log";
        for (int turn = 0; turn < 5000; ++turn) {
            std::ifstream in(log);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            if (text.find(" " + request + " ") != std::string::npos) {
                signal(SIGKILL);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // A CUPS client command (lpadmin, cupsdisable) against this cupsd.
    void run(const std::vector<std::string>& command) { check(spawn(command)); }

    // Jobs the server holds in any state, finished ones included.
    int jobCount(const std::string& queue = "Q") const {
        cups_job_t* jobs = nullptr;
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(count, jobs);
        return count;
    }

    // The document format of each of the queue's jobs, in job order.
    std::vector<std::string> jobFormats(const std::string& queue) const {
        cups_job_t* jobs = nullptr;
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
        std::vector<std::pair<int, std::string>> found;
        for (int i = 0; i < count; ++i) found.emplace_back(jobs[i].id, jobs[i].format);
        cupsFreeJobs(count, jobs);
        std::sort(found.begin(), found.end());
        std::vector<std::string> formats;
        for (const auto& [id, format] : found) formats.push_back(format);
        return formats;
    }

    // The bytes of every job the backend has written, in job order, once
    // there are `count` of them (or a while has passed).
    std::vector<std::string> jobs(std::size_t count) const {
        const auto jobDir = dir_ / "jobs";
        std::vector<std::filesystem::path> files;
        for (int turn = 0; turn < 200; ++turn) {
            files.clear();
            for (const auto& entry : std::filesystem::directory_iterator(jobDir))
                if (entry.path().filename().string().starts_with("job-"))
                    files.push_back(entry.path());
            if (files.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const auto id = [](const std::filesystem::path& p) {
            return std::stoi(p.filename().string().substr(4));
        };
        std::sort(files.begin(), files.end(), [&](auto& a, auto& b) { return id(a) < id(b); });
        std::vector<std::string> printed;
        for (const auto& file : files) printed.push_back(contents(file));
        return printed;
    }

  private:
    void signal(int number) const {
        const pid_t pid = std::stoi(contents(dir_ / "cupsd.pid"));
        if (::kill(pid, number) != 0) throw std::runtime_error("cupsd is not there to signal");
    }

    int script(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"bash", TERNO_PRIVATE_CUPSD});
        return spawn(arguments);
    }

    // The exit status of `command`, its output in a file of the directory.
    int spawn(const std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = outputPath();
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = 0;
        const int error = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) return 127;
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }

    void check(int status) {
        if (status != 0)
            throw std::runtime_error("failed (" + std::to_string(status) + "): " + output());
    }

    std::string outputPath() const { return (dir_ / "command.out").string(); }
    std::string output() const { return contents(outputPath()); }

    TempDir dir_;
    bool running_ = false;
    bool paused_ = false;
    std::string whyNot_;
};

}  // namespace testing_support
