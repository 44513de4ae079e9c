#pragma once
#include "app/CommandLine.h"

namespace Tilefleet {

// The tilefleet program: command line, settings, stores, and the runner it asks for.
class Game {
public:
    static int Main(int argc, char** argv);
    // The texts' language: the options', else the installed settings', else the device's.
    static void ApplyLanguage(const CommandLine::Options& options);
};

}  // namespace Tilefleet
