/*
 * Loads the default settings file and installs it, or throws the loader's error.
 */
#include "bench/GameSettings.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/settings/Settings.h"

void InstallGameSettings() {
    // A throw leaves this uninitialised, so the next call tries again.
    static const bool installed = [] {
        Engine::Settings settings;
        std::string error;
        if (!Engine::Settings::LoadFile(Engine::Settings::DefaultFile(), settings, error)) {
            throw std::runtime_error(error);
        }
        Engine::Settings::Install(std::move(settings));
        return true;
    }();
    (void)installed;
}
