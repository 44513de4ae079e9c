#pragma once
#include <string>
#include <string_view>

namespace Engine {

// The device as the game asks about it: quitting, and the language the player uses.
class Platform {
public:
    // Asks the running application to stop after the current frame.
    static void Quit();

    // The device language by name ("English", "ChineseSimplified", "Unknown"...): the one set by
    // SetDeviceLanguage, else the first of LC_ALL, LC_MESSAGES and LANG that is set.
    static std::string DeviceLanguage();
    static void SetDeviceLanguage(std::string language);
    // Back to reading the environment.
    static void ResetDeviceLanguage();
    // "zh_TW.UTF-8" -> "ChineseTraditional", "de_DE" -> "German", "C" -> "English"; "Unknown" for
    // what is not recognised.
    static std::string LanguageOfLocale(std::string_view locale);
};

}  // namespace Engine
