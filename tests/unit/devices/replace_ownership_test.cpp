// Replacing a file that others own or protect: a file nobody may write is
// refused untouched, the replacement keeps the old owner, group and mode,
// a saver who cannot give the file away writes it in place, leftovers of
// dead saves go, and a link in a read-only directory saves into its target.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device_test_support.h"
#include "support/small_disk.h"

namespace {

using device_tests::failureOf;
using devices::Direction;
using testing_support::contents;

// Saves GPSWPT.DAT under varying owners, groups, modes and leftovers, then checks the contents,
// the attributes and what else lies in the directory. save() runs one open, write and close in
// this process and returns the failure text. saveAs() does the same in a forked child that has
// changed its user, and brings the text back through a pipe. Tests that must create files of other
// owners need root and are skipped without it, as are those whose small or read-only disk cannot
// be set up.
struct stat statOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// A process id that no process has any more.
pid_t deadPid() {
    // The child ends at once and is then waited for; until that wait it would be a zombie, whose
    // id still counts as existing.
    const pid_t child = ::fork();
    // _exit() leaves out the exit handlers and buffered output that the child inherited from the
    // test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

struct ReplaceOwnership : device_tests::ChannelsTest {
    // "" when `bytes` replaced GPSWPT.DAT, else the failure.
    std::string save(const std::string& bytes) {
        // Built anew for each save, so a test can change map.directory first, and gone on return,
        // so no channel is open during the checks.
        devices::Channels channels(con, map);
        return failureOf([&] {
            channels.openChannel(1, "gpswpt.dat", Direction::Replace);
            channels.writeText(1, bytes);
            channels.closeChannel(1);
        });
    }
    // save() in a second process of that user and group.
    std::string saveAs(uid_t user, gid_t group, const std::string& bytes) {
        int pipe[2];
        if (::pipe(pipe) != 0) return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            // The order matters: after setuid() to an ordinary user the process may no longer
            // change its groups. Clearing the supplementary groups keeps root's from granting
            // access that the tested user would not have.
            const bool became =
                ::setgroups(0, nullptr) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
            // A failed expectation in the child would not reach the parent's test result, so the
            // outcome travels as text and is compared there.
            const std::string said = became ? save(bytes) : "could not change user";
            const bool told = ::write(pipe[1], said.data(), said.size()) == ssize_t(said.size());
            ::_exit(told ? 0 : 1);
        }
        ::close(pipe[1]);
        std::string said;
        char buffer[256];
        // Reads until end of file, which comes only when no write end is open any more; that is
        // why the parent closes its own pipe[1] first.
        for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
        ::close(pipe[0]);
        ::waitpid(child, nullptr, 0);
        return said;
    }
    std::vector<std::string> names(const std::filesystem::path& where) const {
        return testing_support::fileNames(where);
    }
};

TEST_F(ReplaceOwnership, AFileNobodyMayWriteIsLeftAsItIs) {
    // No mode here has a write bit. The test also runs as root, whom the kernel lets write
    // regardless, so the refusal has to come from the mode itself.
    for (const mode_t mode : {0444, 0440, 0400, 0000}) {
        SCOPED_TRACE(mode);
        dir.write("GPSWPT.DAT", "old\r\n");
        ::chmod((dir / "GPSWPT.DAT").c_str(), mode);
        EXPECT_EQ(save("new\r\n"), "open GPSWPT.DAT: Permission denied");
        EXPECT_EQ(names(dir.path()), std::vector<std::string>{"GPSWPT.DAT"});
        EXPECT_EQ(contents(dir / "GPSWPT.DAT"), "old\r\n");
        EXPECT_EQ(statOf(dir / "GPSWPT.DAT").st_mode & 07777, mode);
        // Deleting needs write permission on the directory, not on the file, so the mode is no
        // obstacle, and the next round can create the file afresh.
        std::filesystem::remove(dir / "GPSWPT.DAT");
    }
}

TEST_F(ReplaceOwnership, TheReplacementKeepsTheOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
    struct Case {
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    // Both ids foreign, then only the group, then only the owner: a replacement that restores just
    // one of them fails a case.
    for (const Case& c : {Case{1234, 1234, 0640}, Case{0, 4321, 0660}, Case{4321, 0, 0604}}) {
        SCOPED_TRACE(c.owner);
        dir.write("GPSWPT.DAT", "old contents\r\n");
        ::chown((dir / "GPSWPT.DAT").c_str(), c.owner, c.group);
        ::chmod((dir / "GPSWPT.DAT").c_str(), c.mode);
        // The saver is root, so a newly created file would belong to root until it is given to
        // c.owner.
        EXPECT_EQ(save("new\r\n"), "");
        EXPECT_EQ(names(dir.path()), std::vector<std::string>{"GPSWPT.DAT"});
        EXPECT_EQ(contents(dir / "GPSWPT.DAT"), "new\r\n");
        const struct stat st = statOf(dir / "GPSWPT.DAT");
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
}

// The saver shares the file's group but is not its owner, so the file
// cannot be handed back to the owner: it is written in place instead, and
// a disk too full for that gets the old contents back.
TEST_F(ReplaceOwnership, ASaverWhoCannotGiveTheFileBackWritesItInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another owner needs root to set up";
    ::chmod(dir.path().c_str(), 0755);
    // The child runs as user 4321 and must pass through the test directory, hence the 0755 on it.
    // The directories it saves into get 0777 below, so that it may create files there.
    const auto plain = dir / "plain";
    std::filesystem::create_directory(plain);
    const auto small = dir / "small";
    testing_support::SmallDisk disk(small, "64k");
    if (const std::string why = disk.whyNotSmall(); !why.empty()) GTEST_SKIP() << why;
    struct Case {
        std::filesystem::path where;
        std::string old;
        std::string replacement;
        const char* failure;
    };
    // 40 kB fit beside 4 kB twice over, but not once more in place of them.
    const Case cases[] = {
        {plain, "old contents, of forty-odd bytes or so\r\n", "new\r\n", ""},
        {plain, "old\r\n", std::string(100, 'x'), ""},
        {small, std::string(4096, 'o'), std::string(40960, 'n'),
         "write GPSWPT.DAT: No space left on device"},
    };
    // The first two cases shrink the file to 5 bytes and grow it from 5 to 100. In the third, 4096
    // old bytes and a 40960-byte copy leave at most 20480 of 65536 free, while growing the old
    // file to 40960 needs 36864 more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement.size());
        ::chmod(c.where.c_str(), 0777);
        map.directory = c.where;
        const auto library = c.where / "GPSWPT.DAT";
        std::ofstream(library, std::ios::binary) << c.old;
        ::chown(library.c_str(), 5555, 4321);
        ::chmod(library.c_str(), 0664);
        // An unchanged inode number shows that the file was written in place; a rename would bring
        // in another inode.
        const ino_t inode = statOf(library).st_ino;
        // User 4321 is not the owner, 5555, and may write only through the group bits of 0664.
        EXPECT_EQ(saveAs(4321, 4321, c.replacement), c.failure);
        EXPECT_EQ(names(c.where), std::vector<std::string>{"GPSWPT.DAT"});
        // A case with a failure text expects the old bytes back. Comparing with == keeps up to
        // 40960 bytes out of the failure message.
        EXPECT_TRUE(contents(library) == (*c.failure ? c.old : c.replacement));
        const struct stat st = statOf(library);
        EXPECT_EQ(st.st_ino, inode);
        EXPECT_EQ(st.st_uid, 5555u);
        EXPECT_EQ(st.st_gid, 4321u);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        std::filesystem::remove(library);
    }
}

TEST_F(ReplaceOwnership, TheNextSaveRemovesTheLeftoversOfDeadSaves) {
    const std::string dead = std::to_string(deadPid());
    // The parent of the test process is still running, so its temporary counts as a save in
    // progress.
    const std::string live = std::to_string(::getppid());
    dir.write("GPSWPT.DAT", "old\r\n");
    // Two leftovers of a dead save of this file, one with a two-digit counter, one of a live
    // process, and one of a dead process that was saving another file.
    for (const std::string& name :
         {".gpswpt.dat." + dead + ".1.tmp", ".gpswpt.dat." + dead + ".12.tmp",
          ".gpswpt.dat." + live + ".1.tmp", ".terno.dat." + dead + ".1.tmp"})
        dir.write(name, "half a save");
    EXPECT_EQ(save("new\r\n"), "");
    // Only the first two go: a temporary is removed when it belongs to the file being saved and
    // its process is dead.
    EXPECT_EQ(names(dir.path()),
              (std::vector<std::string>{".gpswpt.dat." + live + ".1.tmp",
                                        ".terno.dat." + dead + ".1.tmp", "GPSWPT.DAT"}));
    EXPECT_EQ(contents(dir / "GPSWPT.DAT"), "new\r\n");
}

TEST_F(ReplaceOwnership, ALinkInAReadOnlyDirectorySavesIntoItsTarget) {
    const auto elsewhere = dir / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    dir.write("elsewhere/library.dat", "old\r\n");
    const auto protectedDir = dir / "protected";
    testing_support::SmallDisk disk(protectedDir, "256k");
    if (const std::string why = disk.whyNotReadOnly(); !why.empty()) GTEST_SKIP() << why;
    // The link has to be made before the disk turns read-only.
    std::filesystem::create_symlink(elsewhere / "library.dat", protectedDir / "GPSWPT.DAT");
    ASSERT_TRUE(disk.makeReadOnly());
    map.directory = protectedDir;
    // Succeeds only if the save needs to create nothing beside the link, since nothing can be
    // written there.
    EXPECT_EQ(save("new\r\n"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(protectedDir / "GPSWPT.DAT"));
    EXPECT_EQ(contents(elsewhere / "library.dat"), "new\r\n");
    EXPECT_EQ(names(elsewhere), std::vector<std::string>{"library.dat"});
}

}  // namespace
