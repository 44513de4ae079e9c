#include "game/publisher/AdsTime.h"

#include "engine/settings/Settings.h"

namespace Orix {

namespace {
constexpr const char* kDefaults = "publisher.configDefaults.";

std::string Path(const char* member) {
    return std::string(kDefaults) + member;
}
}  // namespace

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
