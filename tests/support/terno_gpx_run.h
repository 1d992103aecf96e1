// The built terno-gpx run as a second process, as a user or a script would
// run it beside terno: its exit status and what it printed (safe to call
// from several threads at once), and a GPX file for it to import.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace testing_support {

struct TernoGpxRun {
    // 0 done, 1 failed, 2 bad usage; 127 when it could not be started and
    // 128 when it did not exit of itself.
    int status = 127;
    std::string out;
    std::string err;
};

// A GPX file of one waypoint, `name`, that terno-gpx puts in `record`, and
// the fields it gets there.
inline std::string gpxOfOnePoint(int record, const std::string& name) {
    return "<gpx xmlns='http://www.topografix.com/GPX/1/1' xmlns:terno='urn:x-terno:gpx:1'>"
           "<wpt lat='50.5' lon='-1.25'><name>" +
           name + "</name><extensions><terno:record>" + std::to_string(record) +
           "</terno:record></extensions></wpt></gpx>";
}
inline constexpr const char* PointLatitude = "5030.000N";
inline constexpr const char* PointLongitude = "00115.000W";

// terno-gpx with `arguments`; its standard output and error go through
// files named after `outputs`, which must be of this caller alone.
inline TernoGpxRun runTernoGpx(const std::vector<std::string>& arguments,
                               const std::filesystem::path& outputs) {
    std::vector<std::string> words{TERNO_GPX};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = outputs.string() + ".out";
    const std::string err = outputs.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    TernoGpxRun run;
    if (error != 0) return run;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    run.out = contents(out);
    run.err = contents(err);
    return run;
}

}  // namespace testing_support
