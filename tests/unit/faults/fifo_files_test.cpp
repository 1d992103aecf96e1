// A FIFO, or a link to one, where a disk file should be: the open fails at
// once instead of waiting for a peer that never comes, and the monitor's
// name lookup goes on without the library.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/every_second.h"
#include "support/monitor_fixture.h"
#include "support/sample_sentences.h"
#include "unit/devices/device_test_support.h"

namespace {

namespace sample = testing_support::sample;

using device_tests::failureOf;
using devices::Direction;
namespace keys = console::keys;

constexpr const char* RescuedName = "FROM THE FIFO";

// Opens the far side of the FIFO every second and leaves a library record
// in it: an open that waits there is let go and reads that record, so that
// the fault shows as a failed test rather than a hang.
class FifoRescue {
  public:
    explicit FifoRescue(std::filesystem::path fifo)
        : fifo_(std::move(fifo)), everySecond_([this] { leaveRecord(); }) {}

  private:
    void leaveRecord() const {
        const std::string record = std::string("004,0000.000N,00000.000W,") + RescuedName + "\r\n";
        const int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        if (::write(fd, record.data(), record.size()) < 0) {
            // A FIFO that will not take the record still lets the open go.
        }
        ::close(fd);
    }

    const std::filesystem::path fifo_;
    testing_support::EverySecond everySecond_;
};

struct Case {
    const char* name;
    Direction direction;
    bool throughLink;
};

struct FifoFiles : device_tests::ChannelsTest {
    // The FIFO itself, under `onDisk` or behind a link of that name.
    std::filesystem::path makeFifo(const std::string& onDisk, bool throughLink) const {
        const auto fifo = throughLink ? dir / "fifo" : dir / onDisk;
        if (::mkfifo(fifo.c_str(), 0666) != 0) ADD_FAILURE() << "mkfifo " << fifo;
        if (throughLink) std::filesystem::create_symlink(fifo, dir / onDisk);
        return fifo;
    }
};

TEST_F(FifoFiles, TheOpenFailsAtOnce) {
    const Case cases[] = {
        {"gpswpt.dat", Direction::Input, false}, {"gpswpt.dat", Direction::Input, true},
        {"gptst.dat", Direction::Output, false}, {"gptst.dat", Direction::Output, true},
        {"terno.dat", Direction::Output, false}, {"terno.dat", Direction::Output, true},
    };
    for (const Case& c : cases) {
        std::string upper = c.name;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        SCOPED_TRACE(upper + (c.throughLink ? " linked to a FIFO" : " as a FIFO"));
        const auto fifo = makeFifo(upper, c.throughLink);
        const auto before = testing_support::fileNames(dir.path());
        {
            FifoRescue rescue(fifo);
            devices::Channels channels(con, map);
            EXPECT_EQ(failureOf([&] { channels.openChannel(1, c.name, c.direction); }),
                      "open " + upper + ": " + upper + " is not a regular file");
            EXPECT_FALSE(channels.isOpen(1));
        }
        // Nothing was put in the FIFO's place, nor left beside it.
        EXPECT_EQ(testing_support::fileNames(dir.path()), before);
        EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
        for (const auto& name : before) std::filesystem::remove(dir / name);
    }
}

struct FifoLibraryMonitor : testing_support::MonitorFixture {
    bool inMainMenu() const { return textAt(9, 35, 13) == " Monitor GPS "; }
};

TEST_F(FifoLibraryMonitor, TheNameLookupGoesOnWithoutTheLibrary) {
    const auto fifo = dir / "gpswpt.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    FifoRescue rescue(fifo);
    enterMonitor();
    // Waypoint 004 sends the monitor to the library for its name.
    sentence("$GPBWC,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A*2C");
    sentence(sample::Gll);
    keys.then([this] {
        EXPECT_EQ(textAt(8, 29, 5), " 004 ");
        EXPECT_EQ(textAt(8, 53, 15),
                  "  49\xF8"
                  "16.45'N   ");
        EXPECT_EQ(textAt(9, 15, 13), std::string(13, ' '));
    });
    keys.press(keys::Esc).until([this] { return inMainMenu(); });
    run();
    EXPECT_FALSE(keys.timedOut());
    EXPECT_TRUE(inMainMenu());
    EXPECT_EQ(session().log.waypointName, "");
}

}  // namespace
