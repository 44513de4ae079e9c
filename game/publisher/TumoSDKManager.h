#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/interop/JavaClass.h"
#include "engine/interop/JavaValue.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/publisher/AdCallback.h"
#include "game/publisher/AdsTime.h"
#include "game/publisher/Message.h"
#include "game/publisher/UserStatusMsg.h"

namespace Engine {
class HttpClient;
struct HttpResponse;
}  // namespace Engine

namespace Orix {

// The game's one link to the publisher's advertising SDK: calls the static methods of the SDK's
// Java proxy class by name, receives the SDK's JSON answers on its object's "AndroidCallGame",
// downloads the remote advertisement configuration once, keeps the cooldowns, counts watched
// videos and interstitials in Prefs and runs the idle clock of the fight offer. It leaves Escape
// alone: on the desktop that key is the HUD's Back key, which asks before quitting. One instance, kept across
// scene loads; a second one removes itself and leaves its object passing the SDK's answers on to the first.
class TumoSDKManager final : public Engine::Component {
public:
    using UserIndentificationCallback = std::function<void(int result, const std::string& msg)>;
    // Gets no record when the answer could not be read, or when the first call failed.
    using UserStatusCallback = std::function<void(const std::optional<UserStatusMsg>& status)>;

    static constexpr const char* kFirstLoginKey = "QANU_FIRSTLOGIN_TIMESTAMP";
    static constexpr const char* kInterstitialTimesKey = "QANU_INTERSTITIAL_TIMES";
    static constexpr const char* kRewardVideoTimesKey = "QANU_REWARDVIDEO_TIMES";
    static constexpr float kRewardLockoutSeconds = 2.0f;
    static constexpr float kFightOfferSeconds = 35.0f;
    static constexpr float kBannerRetrySeconds = 10.0f;
    static constexpr const char* kNoAdToast = "暂无广告！";

    TumoSDKManager();
    ~TumoSDKManager() override;

    // The live bridge, or null when there is none.
    static TumoSDKManager* Instance();

    // Shared with the game, which writes them to drive the idle fight offer.
    static inline bool isStart = false;              // the idle clock may run
    static inline bool isNoTouch = false;            // player activity: resets the idle clock
    static inline bool isFightPanelCanShow = false;  // the fight offer is due
    static inline bool isFristShow = false;          // the offer was shown: the idle clock stands still
    static inline bool isCanShow = false;            // the bridge's own frame tick advances the idle clock

    // The pending reward of the current rewarded video; it runs at most once, on "onReward" or
    // "onAdFailed".
    static inline AdCallback RewardAction;
    static inline std::function<void(bool)> InterstitialSuccessAction;
    static inline std::function<void()> InterstitialFailAction;
    static inline std::function<void()> InterstitialCompleteAction;

    // Placement identifiers of the build ("publisher.placements.*"); nothing reads them.
    static std::string mPlacementId_banner_all();
    static std::string mPlacementId_rewardvideo_all();
    static std::string mPlacementId_interstitial_all();
    static std::string mPlacementId_native_all();
    static constexpr const char* mPlacementId_native_banner = "";

    // The SDK's proxy class; absent when the class is not there (no SDK on this device).
    std::optional<Engine::JavaClass> androidClass;
    // The last answer of the SDK.
    std::optional<Message> message;
    // The remote configuration, once its download has finished (with the defaults when it failed).
    // Until then every request it gates is dropped.
    std::optional<AdsTime> adsTime;
    // Drops banner, interstitial, template and full-screen requests.
    bool IsNoAd = false;
    UserIndentificationCallback userIndentificationCallback;
    UserStatusCallback userStatusCallback;

    float current = 2.0f;  // interstitial cooldown clock
    bool ShowInterstitialCd = false;
    float RewardAdcurrent = kRewardLockoutSeconds;  // rewarded-video lockout clock
    bool showRewardAdCd = false;
    bool isFullShowTime = false;  // full-screen cooldown running
    float isFullShowTimeCd = 0.0f;
    int countIndex = 0;        // calls of showInterstitcalAdAndFullAd
    bool GetStar = false;      // star time running
    float startTime = 120.0f;  // length of the star time
    float currenrStarTime = 0.0f;
    float cutime = 0.0f;  // idle clock of the fight offer
    bool isCanShowTowerPanel = false;

    void Awake() override;
    void Update() override;

    // Calls into the SDK; each is skipped without the proxy class, and dropped when its gate is shut.
    void LoadBanner();
    void ShowBanner(std::string_view postion);
    void CloseBanner();
    void ShowInterstitial(std::string_view position);
    // The video is asked for one frame later.
    void ShowFullReward(std::string_view position);
    void loadTemplateAd(std::string_view postion);
    void showTemplateAd(int postion);
    void closeTemplateAd(std::string_view postion);
    // Answers whether the video was asked for. Refused during the 2-second lockout after the
    // previous request, and without the SDK, which shows the toast "暂无广告！"; a refused request
    // keeps nothing of its reward, and the one a video on its way waits for stays.
    bool ShowReward(std::string_view position, AdCallback AdRewardEvent,
                    std::function<void()> musicResumeEvent = nullptr);
    void GameQuit();
    void Permissions();
    void Login();
    // The SDK's answer, 2 without the SDK.
    float GetDPI();
    // The player's name and code go to the SDK only; they are never logged.
    void GDTJudgingUser(std::string_view username, std::string_view usercode);
    void GDTJudgeUserStatus();
    void GDTLogAction(std::string_view actionName);

    // An answer of the SDK: one JSON `Message`.
    void AndroidCallGame(const std::string& msg);

    // One tick of the idle clock: answers whether the fight offer is due (35 s without activity).
    // Called by the bridge's own frame tick while `isCanShow`, and by the ships while `isStart`.
    bool StartTime();
    // An interstitial, except every fourth call, which asks for a full-screen video.
    void showInterstitcalAdAndFullAd();
    // Now, in whole seconds since 1970-01-01 UTC.
    static std::int64_t GetTimeStamp();

    // Analytics: only written to the log.
    void UMEvent(std::string_view eName, int type);
    void UMEventWithParams(std::string_view eName, std::string_view adTypeName);
    void UMEventWithDict(std::string_view eName, const std::map<std::string, std::string>& args);

    // Parts of the SDK's interface that do nothing in this game.
    void InitSDK() {}
    void CheckAntiAddiction() {}
    void GotoOppoMsater() {}
    void Activate() {}
    void NativeCallGame(std::string_view) {}
    void Handle_event(std::string_view, int) {}
    void Handle_event_withParams(std::string_view, std::string_view) {}
    void Handle_event_withDict(std::string_view, const std::map<std::string, std::string>&) {}

    // The persistent counters as this bridge knows them.
    int FirstLoginTimestamp() const { return _first_login_timestame; }
    int InterstitialTimes() const { return _watch_interstitial_times; }
    int RewardVideoTimes() const { return _watch_rewardvideo_times; }

private:
    // Makes `object` take the SDK's answers for this bridge, for as long as this bridge lives.
    void AnswerOn(Engine::GameObject& object);
    void LoadCounters();
    void StartConfigDownload();
    void OnConfig(const Engine::HttpResponse& response);
    void ApplyConfig(const Engine::HttpResponse& response);
    void LogConfig() const;
    void CallSdk(std::string_view method, const Engine::JavaArgs& arguments = {}) const;
    bool BannerAllowed() const;
    bool TemplatesAllowed() const;
    Engine::Routine FullRewardNextFrame();
    void Tick();
    void OnReward();
    void OnIntertstialSuccess();
    void OnIntertstialFail();
    void OnUserStatusResponse(const Message& answer);
    void OnUserIndentificationResponse(const Message& answer);

    static inline TumoSDKManager* _instance = nullptr;

    std::unique_ptr<Engine::HttpClient> _http;
    int _first_login_timestame = 0;
    int _watch_interstitial_times = 0;
    int _watch_rewardvideo_times = 0;
    // The SDK may ask for the banner again many times before the retry comes: one load is pending.
    bool _bannerReloadPending = false;
};

}  // namespace Orix
