// terno-sim: a receiver for terno on a pseudo-terminal, replaying a log or
// sailing a route of library waypoints.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/options.h"
#include "tools/sim/sim_error.h"
#include "tools/sim/sim_runner.h"

int main(int argc, char** argv) {
    try {
        const sim::Options options =
            sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.version) {
            std::cout << "terno-sim " << TERNO_VERSION << "\n";
            return 0;
        }
        sim::installStopHandlers();
        return sim::run(options, std::cout);
    } catch (const sim::SimError& error) {
        std::cerr << "terno-sim: " << error.what() << "\n";
        return 2;
    }
}
