#pragma once
#include <string>
#include <string_view>

namespace Orix {

// The bridge's vocabulary: the Java methods of the SDK's proxy class, the names of the SDK's
// answers, and the build's identifiers, which are settings ("publisher.*").
class Constants {
public:
    Constants() = delete;

    // Java methods the bridge calls.
    static constexpr const char* kShowRewardAd = "showRewardAd";
    static constexpr const char* kShowInterstitialAd = "showInterstitialAd";
    static constexpr const char* kFullRewardAd = "fullRewardAd";
    static constexpr const char* kLoadBannerAd = "loadBannerAd";
    static constexpr const char* kShowBannerAd = "showBannerAd";
    static constexpr const char* kCloseBannerAd = "closeBannerAd";
    static constexpr const char* kLoadTemplateAd = "loadTemplateAd";
    static constexpr const char* kShowTemplateAd = "showTemplateAd";
    static constexpr const char* kRemoveTemplateAd = "removeTemplateAd";
    static constexpr const char* kExitGame = "exitGame";
    static constexpr const char* kPermissions = "Permissions";
    static constexpr const char* kLogin = "Login";
    static constexpr const char* kGetDPI = "GetDPI";
    static constexpr const char* kGDTJudgingUser = "GDTJudgingUser";
    static constexpr const char* kGDTJudgeUserStatus = "GDTJudgeUserStatus";
    static constexpr const char* kGDTLogAction = "GDTLogAction";
    // Java names of the SDK that the game does not call.
    static constexpr const char* kInitSDK = "initSDK";
    static constexpr const char* kOnJavaCallback = "OnJavaCallback";
    static constexpr const char* kLoadFeedAd = "loadFeedAd";
    static constexpr const char* kShowFeedAd = "showFeedAd";
    static constexpr const char* kShowFeedAdMiss = "showFeedAdMiss";
    static constexpr const char* kCloseFeedAd = "closeFeedAd";
    static constexpr const char* kLoadIconAd = "loadIconAd";
    static constexpr const char* kLoginLower = "login";

    // The method of the bridge's object that the SDK's answers call.
    static constexpr const char* kAndroidCallGame = "AndroidCallGame";
    // The SDK's answers (`Message::function`).
    static constexpr const char* kOnReward = "onReward";
    static constexpr const char* kOnAdFailed = "onAdFailed";
    static constexpr const char* kOnAdSuccess = "onAdSuccess";
    static constexpr const char* kOnIntertstialSuccess = "onIntertstialSuccess";
    static constexpr const char* kOnIntertstialFail = "onIntertstialFail";
    static constexpr const char* kReCallBanner = "ReCallBanner";
    static constexpr const char* kOnUserStatusResponse = "onUserStatusResponse";
    static constexpr const char* kOnUserIndentificationResponse = "onUserIndentificationResponse";

    // The fully qualified name of the SDK's Java proxy class.
    static std::string ProxyClass();
    // The publisher's analytics application identifier and the distribution channel.
    static std::string AnalyticsAppId();
    static std::string Channel();
    // An advertisement position identifier by name ("banner", "interstitialSound", ...); empty
    // for a name the settings do not have.
    static std::string Position(std::string_view name);
};

}  // namespace Orix
