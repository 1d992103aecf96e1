// A host name whose name server never answers: the lookup is given up
// after the program's own limit, whatever time-out the resolver is set to.
// The test runs in a child with a mount namespace of its own, whose
// resolv.conf names a silent server on loopback.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "console/flow/failure.h"
#include "devices/receivers/socket_address.h"
#include "support/headless_fixture.h"

namespace {

using NameLookupLimit = testing_support::ConsoleFixture;

// In the child: what the lookup failed with, or why it could not be tried
// (starting with "skip: ").
std::string lookUpAgainstASilentServer(console::Console& con, const std::string& resolvConf) {
    if (::unshare(CLONE_NEWNS) != 0)
        return "skip: no mount namespace: " + std::string(strerror(errno));
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        return "skip: cannot put a resolv.conf in place: " + std::string(strerror(errno));
    // Takes the queries and never answers them.
    const int server = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(53);
    if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return "skip: cannot take port 53: " + std::string(strerror(errno));
    ::setenv("RES_OPTIONS", "timeout:25 attempts:1", 1);
    try {
        devices::resolve(con, devices::Endpoint{"receiver.terno-test.example", "10110"},
                         SOCK_STREAM, "open COM1", [] {});
        return "found";
    } catch (const console::Failure& failure) {
        return failure.operation() + ": " + failure.reason();
    }
}

TEST_F(NameLookupLimit, ANameServerThatNeverAnswersIsGivenUpAfterTenSeconds) {
    if (::geteuid() != 0) GTEST_SKIP() << "a private resolv.conf needs root";
    const std::string resolvConf = (dir.path() / "resolv.conf").string();
    std::ofstream(resolvConf) << "nameserver 127.0.0.1\n";
    int result[2];
    ASSERT_EQ(::pipe(result), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string said = lookUpAgainstASilentServer(con, resolvConf);
        [[maybe_unused]] const ssize_t n = ::write(result[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(result[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(result[0]);
    ::waitpid(child, nullptr, 0);
    if (said.starts_with("skip: ")) GTEST_SKIP() << said.substr(6);
    EXPECT_EQ(said, "open COM1: no answer from the name server within 10 seconds");
}

}  // namespace
