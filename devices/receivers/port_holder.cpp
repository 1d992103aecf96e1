/*
 * Names the process that has a character device open by matching device numbers through the proc
 * tree, and words the result as a failure reason. The search first gathers the numeric directory
 * names, then looks through each process's descriptors in ascending order and stops at the first
 * match whose name can be read. Errors on the way count as nothing found.
 */
#include "devices/receivers/port_holder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

namespace devices {

namespace {

// The whole name must be a number: "812" gives 812, while "self" and "12a" give nothing.
// from_chars accepts a minus sign, so the sign check is needed too.
std::optional<pid_t> processNumber(const std::string& name) {
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
    return pid;
}

// Whether one of the process's descriptors leads to the device.
bool holds(const std::filesystem::path& process, dev_t device) {
    std::error_code error;
    for (std::filesystem::directory_iterator fd(process / "fd", error), end; !error && fd != end;
         fd.increment(error)) {
        // stat follows the descriptor's link to the device itself, so a port opened under another
        // name, such as a symlink, still matches. A descriptor closed meanwhile fails here and is
        // skipped.
        struct stat st {};
        if (::stat(fd->path().c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device)
            return true;
    }
    return false;
}

// A comm file that cannot be opened leaves the name empty, which the caller takes as no holder.
std::string commandName(const std::filesystem::path& process) {
    std::ifstream comm(process / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

std::optional<PortHolder> findPortHolder(const std::string& path,
                                         const std::filesystem::path& proc) {
    struct stat device {};
    if (::stat(path.c_str(), &device) != 0 || !S_ISCHR(device.st_mode)) return std::nullopt;
    std::vector<pid_t> pids;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(proc, error), end; !error && entry != end;
         entry.increment(error))
        if (const auto pid = processNumber(entry->path().filename().string())) pids.push_back(*pid);
    // Directory order is unspecified; sorting makes the answer repeatable.
    std::sort(pids.begin(), pids.end());
    for (const pid_t pid : pids) {
        if (pid == ::getpid()) continue;
        const auto process = proc / std::to_string(pid);
        if (!holds(process, device.st_rdev)) continue;
        const std::string name = commandName(process);
        // A process that ended between the two looks is no holder to name.
        if (!name.empty()) return PortHolder{name, pid};
    }
    return std::nullopt;
}

std::string portInUseReason(const std::string& path) {
    if (const auto holder = findPortHolder(path))
        return "port in use by " + holder->name + " (pid " + std::to_string(holder->pid) + ")";
    return "port in use by another program";
}

}  // namespace devices
