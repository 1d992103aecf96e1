// What a user refused a port is told: the group that owns it, when joining
// it would let them in, and otherwise only to ask for access.
#include "devices/access_advice.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

constexpr const char* Plain = "Ask for read and write access to this port.";

// A group with a name that the test runs outside of, and not root's.
const group* foreignGroup() {
    std::vector<gid_t> ours(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ours.resize(static_cast<std::size_t>(::getgroups(static_cast<int>(ours.size()), ours.data())));
    ours.push_back(::getegid());
    ::setgrent();
    const group* found = nullptr;
    while ((found = ::getgrent()) != nullptr)
        if (found->gr_gid != 0 && std::find(ours.begin(), ours.end(), found->gr_gid) == ours.end())
            break;
    ::endgrent();
    return found;
}

TEST(AccessAdvice, AGroupThatMayUseThePortIsNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file a group it is not in";
    const group* other = foreignGroup();
    if (!other) GTEST_SKIP() << "no group here that the test is outside of";
    const std::string expected =
        std::string("Join the ") + other->gr_name + " group, then log in again.";
    testing_support::TempDir dir;
    dir.write("ttyUSB0", "");
    const std::string port = (dir / "ttyUSB0").string();
    ASSERT_EQ(::chown(port.c_str(), static_cast<uid_t>(-1), other->gr_gid), 0);
    ASSERT_EQ(::chmod(port.c_str(), 0660), 0);
    EXPECT_EQ(devices::accessAdvice(port), expected);
}

TEST(AccessAdvice, OtherwiseOnlyAccessIsAskedFor) {
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        mode_t mode;
    };
    // The file's group is the test's own (or root's): joining it helps nobody.
    const Case cases[] = {{"own group may use it", 0660}, {"group may not use it", 0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("ttyS0", "");
        ::chmod((dir / "ttyS0").c_str(), c.mode);
        EXPECT_EQ(devices::accessAdvice((dir / "ttyS0").string()), Plain);
    }
    EXPECT_EQ(devices::accessAdvice((dir / "gone").string()), Plain);
}

}  // namespace
