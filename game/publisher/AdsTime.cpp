/*
 * Builds the advertisement configuration in separate steps: Defaults starts from the field
 * initialisers and lets the settings override them, ReadJson lays downloaded members over what is
 * there, and Clamp forces the numbers into range. The first two check no ranges, so Clamp has to
 * come after ReadJson to cover downloaded values.
 */
#include "game/publisher/AdsTime.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace Orix {

namespace {
constexpr const char* kDefaults = "publisher.configDefaults.";

std::string Path(const char* member) {
    return std::string(kDefaults) + member;
}

std::string Number(int value) {
    return std::to_string(value);
}

// "%g" drops trailing zeros, so 15.0f is logged as "15" where std::to_string would give
// "15.000000".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Both bounds are inclusive: with a limit of 3600, 5000 becomes 3600 and -5 becomes 0, while 3600
// itself passes silently. A NaN fails both comparisons and ends as 0. The Number overloads must
// stay declared above, since lookup for int and float arguments does not see later ones.
template <class T>
void Within(const char* member, T& value, T most) {
    if (value >= T{0} && value <= most) {
        return;
    }
    const bool above = value > most;
    const T used = above ? most : T{0};
    Engine::Log::Error(std::string("AdsTime.") + member + " is " + Number(value) +
                       (above ? ", above " : ", below ") + Number(used) + "; " + Number(used) + " is used");
    value = used;
}
}  // namespace

// Each field's initialiser doubles as the fallback for its setting, so ivTime stays 20 unless the
// settings give a value. `status` has no setting.
AdsTime AdsTime::Defaults() {
    const Engine::Settings& settings = Engine::Settings::Current();
    AdsTime defaults;
    defaults.ivTime = settings.GetInt(Path("ivTime"), defaults.ivTime);
    defaults.ivTag = settings.GetBool(Path("ivTag"), defaults.ivTag);
    defaults.bannerTag = settings.GetBool(Path("bannerTag"), defaults.bannerTag);
    defaults.bannerTime = settings.GetInt(Path("bannerTime"), defaults.bannerTime);
    defaults.FullAdTag = settings.GetBool(Path("FullAdTag"), defaults.FullAdTag);
    defaults.FullAdTime = settings.GetInt(Path("FullAdTime"), defaults.FullAdTime);
    defaults.messageAdTag = settings.GetBool(Path("messageAdTag"), defaults.messageAdTag);
    defaults.messageTime = settings.GetInt(Path("messageTime"), defaults.messageTime);
    defaults.FeedAd = settings.GetBool(Path("FeedAd"), defaults.FeedAd);
    defaults.FeedAdTime = static_cast<float>(settings.GetNumber(Path("FeedAdTime"), defaults.FeedAdTime));
    defaults.touchMiss = settings.GetInt(Path("touchMiss"), defaults.touchMiss);
    return defaults;
}

void AdsTime::Clamp() {
    Within("ivTime", ivTime, kMostSeconds);
    Within("bannerTime", bannerTime, kMostSeconds);
    Within("FullAdTime", FullAdTime, kMostSeconds);
    Within("messageTime", messageTime, kMostSeconds);
    // The cast is needed because T is deduced from both the field and the limit, which must agree
    // on float.
    Within("FeedAdTime", FeedAdTime, static_cast<float>(kMostSeconds));
    Within("touchMiss", touchMiss, kMostPercent);
}

void AdsTime::ReadJson(Engine::JsonReader& reader) {
    reader.Read("status", status);
    reader.Read("ivTime", ivTime);
    reader.Read("ivTag", ivTag);
    reader.Read("bannerTag", bannerTag);
    reader.Read("bannerTime", bannerTime);
    reader.Read("FullAdTag", FullAdTag);
    reader.Read("FullAdTime", FullAdTime);
    reader.Read("messageAdTag", messageAdTag);
    reader.Read("messageTime", messageTime);
    reader.Read("FeedAd", FeedAd);
    reader.Read("FeedAdTime", FeedAdTime);
    reader.Read("touchMiss", touchMiss);
}

}  // namespace Orix
