/*
 * Weighs a device file's owning group and group permission bits against the groups of this
 * process, and turns the result into one sentence of advice. A failed stat, a group without a name
 * or a membership already held ends in the general request.
 */
#include "devices/access_advice.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace devices {

namespace {

bool inGroup(gid_t group) {
    if (::getegid() == group) return true;
    // Size 0 only asks for the count; the second call fills the list. If that one fails it returns
    // -1, and the loop does not run.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int listed = ::getgroups(count, groups.data());
    for (int i = 0; i < listed; ++i)
        if (groups[static_cast<std::size_t>(i)] == group) return true;
    return false;
}

// The group's name, or "" when the system has none for it.
std::string groupName(gid_t group) {
    const long suggested = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->gr_name)
        return "";
    return found->gr_name;
}

}  // namespace

std::string accessAdvice(const std::string& path) {
    // Both bits are required: mode 0660 passes, 0640 does not.
    constexpr mode_t ReadWrite = S_IRGRP | S_IWGRP;
    struct stat st {};
    // Group 0 is the administrator's: no user should join it for a port.
    if (::stat(path.c_str(), &st) == 0 && st.st_gid != 0 && (st.st_mode & ReadWrite) == ReadWrite &&
        !inGroup(st.st_gid)) {
        const std::string name = groupName(st.st_gid);
        if (!name.empty()) return "Join the " + name + " group, then log in again.";
    }
    return "Ask for read and write access to this port.";
}

}  // namespace devices
