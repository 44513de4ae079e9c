#pragma once

namespace Tilefleet {

// The tilefleet program: command line, settings, stores, and the runner it asks for.
class Game {
public:
    static int Main(int argc, char** argv);
};

}  // namespace Tilefleet
