// The command line of terno and terno-create: --help and --version, and no
// other argument.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace programs {

// Answers --help with `help` and --version with the program's name and
// version, on stdout; refuses anything else in one line on stderr. Returns
// the exit status when the program ends here, nothing when it is to run.
inline std::optional<int> answerCommandLine(int argc, char** argv, const char* program,
                                            const char* help) {
    if (argc < 2) return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument == "--help") {
        std::fputs(help, stdout);
        return 0;
    }
    if (argument == "--version") {
        std::printf("%s %s\n", program, TERNO_VERSION);
        return 0;
    }
    if (argument.starts_with('-'))
        std::fprintf(stderr, "%s: unknown option %s. Try '%s --help'.\n", program, argv[1],
                     program);
    else
        std::fprintf(stderr, "%s: unexpected argument \"%s\". Try '%s --help'.\n", program, argv[1],
                     program);
    return 2;
}

}  // namespace programs
