/*
 * Turns one or two arguments into the options of a soak run and hands back its result as the exit
 * status; bad arguments end with 2 before a run starts.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "soak/SoakRun.h"

// tilefleet_soak SANDBOX_FILE [SIMULATED_SECONDS]
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: tilefleet_soak SANDBOX_FILE [SIMULATED_SECONDS]\n", stderr);
        return 2;
    }
    Tilefleet::SoakRun::Options options;
    options.sandboxFile = argv[1];
    if (argc == 3) {
        char* end = nullptr;
        options.seconds = std::strtod(argv[2], &end);
        // Written as a negated range so that NaN is refused too; an empty argument parses as 0 and
        // fails the same test.
        if (*end != '\0' || !(options.seconds > 0.0 && options.seconds <= 7 * 24 * 3600.0)) {
            std::fprintf(stderr, "tilefleet_soak: '%s' is no number of seconds from 0 to a week\n", argv[2]);
            return 2;
        }
    }
    return Tilefleet::SoakRun(std::move(options)).Run();
}
