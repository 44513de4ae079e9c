#pragma once
#include <string>
#include <string_view>

namespace Tilefleet::Content {

// How the data loaders report a member they cannot use, all in the same words.
class DataReport {
public:
    DataReport() = delete;

    // Logs the error "<file>: <member> <problem>; <outcome>", e.g. "rafts.json: buildings.magnet.radius
    // is -1, below 0; 10 is used".
    static void BadMember(std::string_view file, const std::string& member, const std::string& problem,
                          const std::string& outcome);
    // A number as a designer writes it: 2.5 and 10, not 2.500000 and 10.000000.
    static std::string Number(float value);
};

}  // namespace Tilefleet::Content
