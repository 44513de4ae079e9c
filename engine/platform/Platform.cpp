/*
 * Passes a quit request to the running application and works out the player's language from the
 * environment. DeviceLanguage returns the override when one is set; otherwise it gives the first
 * non-empty locale variable to LanguageOfLocale. That method cuts off the language code and looks
 * it up in a table, except for Chinese, where the rest of the locale decides between two names.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// Codes must be stored in lower case, because the lookup compares them with a lowered code.
// Several codes may share one name, as "he" and "iw" do.
struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// ISO 639 codes of the languages a player's device can name.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

std::optional<std::string>& Override() {
    static std::optional<std::string> language;
    return language;
}

// Taking each character as unsigned keeps bytes above 0x7f from reaching std::tolower as negative
// values, which is undefined.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

// Traditional characters are written in Taiwan, Hong Kong and Macao, or asked for by script.
std::string ChineseOf(std::string_view qualifiers) {
    const std::string lowered = Lowered(qualifiers);
    // "zh_TW.UTF-8" arrives here as "_tw.utf-8" and matches "tw"; "_cn.utf-8" matches no mark and
    // is Simplified, as is a plain "zh".
    for (std::string_view mark : {"tw", "hk", "mo", "hant"}) {
        if (lowered.find(mark) != std::string::npos) {
            return "ChineseTraditional";
        }
    }
    return "ChineseSimplified";
}

}  // namespace

void Platform::Quit() {
    if (!Application::Exists()) {
        Log::Error("Platform: quit asked for with no application running");
        return;
    }
    Log::Info("Platform: quit");
    Application::Current().Quit();
}

std::string Platform::DeviceLanguage() {
    // Tests whether an override is set, not its text, so an empty string set on purpose is
    // returned as it is.
    if (Override()) {
        return *Override();
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with text decides alone: if LC_ALL
        // names an unlisted language the answer is "Unknown", and LANG is not tried.
        if (value != nullptr && *value != '\0') {
            return LanguageOfLocale(value);
        }
    }
    return "Unknown";
}

void Platform::SetDeviceLanguage(std::string language) {
    Override() = std::move(language);
}

void Platform::ResetDeviceLanguage() {
    Override().reset();
}

std::string Platform::LanguageOfLocale(std::string_view locale) {
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return "English";
    }
    // language[_territory][.codeset][@modifier], or a tag such as zh-Hant-TW.
    const std::size_t end = std::min(locale.find_first_of("_-.@"), locale.size());
    // "de_DE" is cut at index 2 and gives "de"; a locale with no separator is taken whole.
    const std::string code = Lowered(locale.substr(0, end));
    if (code == "zh") {
        return ChineseOf(locale.substr(end));
    }
    for (const LanguageCode& language : kLanguages) {
        if (language.code == code) {
            return std::string(language.name);
        }
    }
    return "Unknown";
}

}  // namespace Engine
