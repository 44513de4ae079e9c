// The command line: the input's lines are the arguments. Whatever they are, the parser answers
// options within their ranges or an error, never both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    std::string argument;
    for (const char c : Fuzz::Text(data, size)) {
        if (c == '\n') {
            arguments.push_back(std::move(argument));
            argument.clear();
        } else {
            argument += c;
        }
    }
    arguments.push_back(std::move(argument));
    Tilefleet::CommandLine::Options options;
    std::string error;
    const bool parsed = Tilefleet::CommandLine::Parse(arguments, options, error);
    const bool inRange = (!options.seconds || (*options.seconds > 0.0 && *options.seconds <= 1e6)) &&
                         (!options.frames || *options.frames > 0) && (!options.levels || *options.levels > 0);
    if (parsed != error.empty() || (parsed && !inRange)) {
        __builtin_trap();
    }
    return 0;
}
