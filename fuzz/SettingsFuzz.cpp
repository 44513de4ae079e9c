// The build settings as the command line's --settings gives them: parsed, asked for the values
// the game reads, and checked for a scene list a run can start from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "engine/settings/Settings.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Settings settings;
    std::string error;
    if (!Engine::Settings::Parse(Fuzz::Text(data, size), settings, error)) {
        return 0;
    }
    Tilefleet::CommandLine::SceneListFault(settings);
    settings.GetString("language");
    settings.GetInt("publisher.configTimeoutMs");
    settings.GetNumber("publisher.configDefaults.FeedAdTime");
    settings.GetBool("publisher.simulatedSdk.enabled");
    settings.GetStringList("scenes");
    return 0;
}
