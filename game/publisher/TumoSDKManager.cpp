/*
 * Carries the game's advertisement requests to the SDK's Java class and turns the SDK's text
 * answers into callbacks. Awake settles which bridge is the running one, loads its stored
 * counters, registers for answers and starts the configuration download; while adsTime is empty,
 * banner, template, interstitial and full-screen requests go nowhere. A request passes its gates,
 * calls Java through CallSdk and may start a cooldown, which Tick counts each frame. Answers come
 * back through AndroidCallGame, which picks the handler by the answer's name.
 */
#include "game/publisher/TumoSDKManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/interop/MessageReceiver.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/publisher/Constants.h"
#include "game/publisher/GameTools.h"
#include "game/publisher/IdentityMask.h"
#include "game/publisher/UserIndentificationMsg.h"

namespace Orix {

namespace {

// The download gives up between a quarter of a second and half a minute: with no timeout a silent
// server would keep the configuration, and with it every advertisement, away for the session.
constexpr int kDefaultConfigTimeoutMs = 5000;
constexpr int kLeastConfigTimeoutMs = 250;
constexpr int kMostConfigTimeoutMs = 30'000;
constexpr int kDefaultConfigMaxBytes = 64 * 1024;
constexpr int kMostConfigMaxBytes = 4 * 1024 * 1024;
constexpr int kIdentityErrorResult = -999;
constexpr const char* kIdentityErrorText = "返回数据错误";

// Booleans as the platform writes them.
std::string Text(bool value) {
    return value ? "True" : "False";
}

// to_chars writes the shortest text that reads back as the same float: 3 gives "3", where
// to_string would give "3.000000".
std::string Text(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Answers the setting, or the nearer bound with an error in the log: a timeout of 100 ms becomes
// 250, one of 60000 becomes 30000. Both bounds are themselves allowed.
int SettingWithin(std::string_view path, int fallback, int least, int most) {
    const int value = Engine::Settings::Current().GetInt(path, fallback);
    if (value >= least && value <= most) {
        return value;
    }
    const int used = value < least ? least : most;
    Engine::Log::Error(std::string(path) + " is " + std::to_string(value) +
                       (value < least ? ", below " : ", above ") + std::to_string(used) + "; " +
                       std::to_string(used) + " is used");
    return used;
}

int StoredSeconds(std::int64_t seconds) {
    // The store keeps 32-bit integers: past 2038 the stamp stays at the largest one.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT_MAX));
}

// An empty callback is skipped, so the static actions may stay unset.
void Run(const std::function<void()>& callback) {
    if (callback) {
        Engine::Guarded(callback);
    }
}

}  // namespace

TumoSDKManager::TumoSDKManager() = default;

// Only the running bridge clears the pointer. A duplicate that removed itself in Awake is
// destroyed later and must leave the other one registered.
TumoSDKManager::~TumoSDKManager() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

TumoSDKManager* TumoSDKManager::Instance() {
    return _instance;
}

std::string TumoSDKManager::mPlacementId_banner_all() {
    return Engine::Settings::Current().GetString("publisher.placements.banner");
}

std::string TumoSDKManager::mPlacementId_rewardvideo_all() {
    return Engine::Settings::Current().GetString("publisher.placements.rewardVideo");
}

std::string TumoSDKManager::mPlacementId_interstitial_all() {
    return Engine::Settings::Current().GetString("publisher.placements.interstitial");
}

std::string TumoSDKManager::mPlacementId_native_all() {
    return Engine::Settings::Current().GetString("publisher.placements.native");
}

void TumoSDKManager::Awake() {
    if (_instance != nullptr && _instance != this) {
        // A scene that carries the bridge was loaded again: the bridge already running keeps its
        // cooldowns, counters and configuration.
        Engine::Log::Info("TumoSDKManager: a bridge is already running; the new one removes itself");
        // This object stays in its scene under the name the SDK answers to, and is found before
        // the bridge kept from an earlier scene: it hands every answer on to that bridge.
        if (&GetGameObject() != &_instance->GetGameObject()) {
            _instance->AnswerOn(GetGameObject());
        }
        // Only this component goes. Its object has to stay, since it now receives answers for the
        // running bridge.
        Engine::Object::Destroy(this);
        return;
    }
    _instance = this;
    LoadCounters();
    // Looked up before the answers are registered, because an answer can lead back to a Java call,
    // as the banner retry does.
    androidClass = Engine::JavaClass::Find(Constants::ProxyClass());
    AnswerOn(GetGameObject());
    StartConfigDownload();
    Engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

// The handler captures the bridge it is called on, whichever object it is registered with, so a
// duplicate's object still feeds the running bridge's state.
void TumoSDKManager::AnswerOn(Engine::GameObject& object) {
    Engine::MessageReceiver::Of(object).Register(
        Constants::kAndroidCallGame, [this](const std::string& text) { AndroidCallGame(text); }, this);
}

void TumoSDKManager::LoadCounters() {
    _first_login_timestame = Engine::Prefs::GetInt(kFirstLoginKey);
    _watch_interstitial_times = Engine::Prefs::GetInt(kInterstitialTimesKey);
    _watch_rewardvideo_times = Engine::Prefs::GetInt(kRewardVideoTimesKey);
    // Zero stands for "never stored": the first start writes the present time, and later starts
    // keep that stamp.
    if (_first_login_timestame == 0) {
        _first_login_timestame = StoredSeconds(GetTimeStamp());
        Engine::Prefs::SetInt(kFirstLoginKey, _first_login_timestame);
    }
    Engine::Log::Info(std::string(kFirstLoginKey) + ":" + std::to_string(_first_login_timestame));
    Engine::Log::Info(std::string(kInterstitialTimesKey) + ":" + std::to_string(_watch_interstitial_times));
    Engine::Log::Info(std::string(kRewardVideoTimesKey) + ":" + std::to_string(_watch_rewardvideo_times));
}

void TumoSDKManager::StartConfigDownload() {
    const std::string url = Engine::Settings::Current().GetString("publisher.configUrl");
    const int timeoutMs = SettingWithin("publisher.configTimeoutMs", kDefaultConfigTimeoutMs,
                                        kLeastConfigTimeoutMs, kMostConfigTimeoutMs);
    const int maxBytes =
        SettingWithin("publisher.configMaxBytes", kDefaultConfigMaxBytes, 1, kMostConfigMaxBytes);
    // The cast cannot turn a negative number into a huge limit, since SettingWithin lets nothing
    // below 1 through.
    _http = std::make_unique<Engine::HttpClient>(static_cast<std::size_t>(maxBytes));
    // The client refuses anything but http and https; the refusal comes back as a failed download.
    _http->Get(
        url, timeoutMs, [this](const Engine::HttpResponse& response) { OnConfig(response); }, this);
}

void TumoSDKManager::OnConfig(const Engine::HttpResponse& response) {
    ApplyConfig(response);
    // The configuration is fetched once per start: the network thread and its connection can go.
    // The client is not in the middle of anything while it delivers a result.
    _http.reset();
}

// Leaves adsTime filled on every path, with the defaults after a failed download or an unreadable
// body. That opens the gates which wait for a configuration, so a failure delays advertisements
// but does not hold them back for the session.
void TumoSDKManager::ApplyConfig(const Engine::HttpResponse& response) {
    if (!response.ok) {
        Engine::Log::Error(response.error);
        adsTime = AdsTime::Defaults();
        return;
    }
    // Read into a local copy, so that a body that fails partway through never reaches adsTime.
    AdsTime config = AdsTime::Defaults();
    if (!Engine::JsonReader::ReadText(response.body, config, "AdsTime")) {
        Engine::Log::Error("Ads configuration: the body cannot be read as a JSON object; using the defaults");
        adsTime = AdsTime::Defaults();
        return;
    }
    // Clamped before it is stored, because Tick and the gates use the values of adsTime as they
    // find them.
    config.Clamp();
    adsTime = config;
    LogConfig();
}

// Needs adsTime to be filled, as it is dereferenced unchecked; ApplyConfig calls it straight after
// the assignment.
void TumoSDKManager::LogConfig() const {
    const AdsTime& config = *adsTime;
    Engine::Log::Info("插屏时间：" + std::to_string(config.ivTime));
    Engine::Log::Info("插屏开关：" + Text(config.ivTag));
    Engine::Log::Info("Banner时间：" + std::to_string(config.bannerTime));
    Engine::Log::Info("Banner开关：" + Text(config.bannerTag));
    Engine::Log::Info("全屏时间：" + std::to_string(config.FullAdTime));
    Engine::Log::Info("全屏开关：" + Text(config.FullAdTag));
    Engine::Log::Info("信息流时间：" + std::to_string(config.messageTime));
    Engine::Log::Info("信息开关：" + Text(config.messageAdTag));
    Engine::Log::Info("自渲染时间：" + Text(config.FeedAdTime));
    Engine::Log::Info("自渲染开关：" + Text(config.FeedAd));
    Engine::Log::Info("误触概率：" + std::to_string(config.touchMiss));
}

void TumoSDKManager::Update() {
    // A duplicate may still get a frame before it is destroyed; it must not count anything.
    if (_instance != this) {
        return;
    }
    Tick();
}

// Advances the timers by one frame. Each request resets its own timer and raises its flag; here
// the timer counts up and the flag falls once the limit is reached. The limits come from adsTime
// on each frame, so a configuration that arrives during a cooldown applies to it at once.
void TumoSDKManager::Tick() {
    const float delta = Engine::Time::DeltaTime();
    if (ShowInterstitialCd) {
        // With no configuration the cooldown is 0 and ends on this tick.
        const auto cooldown = static_cast<float>(adsTime ? adsTime->ivTime : 0);
        current += delta;
        if (current >= cooldown) {
            current = cooldown;
            ShowInterstitialCd = false;
        }
    }
    if (isFullShowTime) {
        isFullShowTimeCd += delta;
        if (isFullShowTimeCd >= static_cast<float>(adsTime ? adsTime->FullAdTime : 0)) {
            isFullShowTime = false;
        }
    }
    // Counts up from the 0 that ShowReward sets. The check below runs in the same frame, so the
    // lockout lifts on the tick that reaches the limit, and the timer is held there.
    if (RewardAdcurrent < kRewardLockoutSeconds) {
        RewardAdcurrent += delta;
    }
    if (RewardAdcurrent >= kRewardLockoutSeconds) {
        RewardAdcurrent = kRewardLockoutSeconds;
        showRewardAdCd = false;
    }
    if (GetStar) {
        // The flag falls one tick after the time has gone past startTime. With startTime 2 and
        // frames of a quarter second, the count reaches 2.0, which still passes, goes on to 2.25,
        // and the tick after that clears both.
        if (currenrStarTime <= startTime) {
            currenrStarTime += delta;
        } else {
            GetStar = false;
            currenrStarTime = 0.0f;
        }
    }
    if (isCanShow) {
        // Called for its counting; the result is not needed here.
        StartTime();
    } else {
        isNoTouch = false;
        cutime = 0.0f;
    }
}

// Counts cutime up to kFightOfferSeconds and answers true from then on, until something resets it.
// The gates go in order: isFristShow resets everything and also clears isStart; a missing isStart
// leaves the count where it stands; isNoTouch restarts the count once and clears itself. Every
// call that passes them adds a whole frame's time, so a second call in the same frame counts that
// frame twice.
bool TumoSDKManager::StartTime() {
    if (isFristShow) {
        isStart = false;
        isNoTouch = false;
        cutime = 0.0f;
        return false;
    }
    if (!isStart) {
        return false;
    }
    if (isNoTouch) {
        cutime = 0.0f;
        isNoTouch = false;
        return false;
    }
    cutime = std::min(cutime + Engine::Time::DeltaTime(), kFightOfferSeconds);
    return cutime >= kFightOfferSeconds;
}

// Without a Java class the call is dropped silently, so callers need no platform check of their
// own unless they have to report the outcome, as ShowReward does.
void TumoSDKManager::CallSdk(std::string_view method, const Engine::JavaArgs& arguments) const {
    if (androidClass) {
        androidClass->CallStatic(method, arguments);
    }
}

// An empty adsTime counts as a no, so no banner call goes out before the configuration download
// has ended.
bool TumoSDKManager::BannerAllowed() const {
    return !IsNoAd && adsTime && adsTime->bannerTag;
}

bool TumoSDKManager::TemplatesAllowed() const {
    return !IsNoAd && adsTime && adsTime->messageAdTag;
}

void TumoSDKManager::LoadBanner() {
    Engine::Log::Info("LoadBanner!");
    if (BannerAllowed()) {
        CallSdk(Constants::kLoadBannerAd, {std::string()});
    }
}

void TumoSDKManager::ShowBanner(std::string_view postion) {
    Engine::Log::Info("ShowBanner!");
    if (BannerAllowed()) {
        CallSdk(Constants::kShowBannerAd, {std::string(postion)});
    }
}

void TumoSDKManager::CloseBanner() {
    Engine::Log::Info("CloseBanner!");
    if (BannerAllowed()) {
        CallSdk(Constants::kCloseBannerAd, {std::string()});
    }
}

void TumoSDKManager::ShowInterstitial(std::string_view position) {
    if (IsNoAd || !adsTime || !adsTime->ivTag || ShowInterstitialCd) {
        return;
    }
    CallSdk(Constants::kShowInterstitialAd, {std::string(position)});
    // The cooldown starts with the request, not with the SDK's answer; the success and failure
    // handlers leave it alone.
    ShowInterstitialCd = true;
    current = 0.0f;
    Engine::Log::Info("插屏");
}

// Only IsNoAd is checked now. The configuration and the cooldown are looked at when the routine
// goes on in the next frame.
void TumoSDKManager::ShowFullReward(std::string_view) {
    if (IsNoAd) {
        return;
    }
    Engine::Log::Info("全屏视频");
    StartRoutine(FullRewardNextFrame());
}

Engine::Routine TumoSDKManager::FullRewardNextFrame() {
    co_await Engine::NextFrame{};
    // Checked after the wait, so that of two requests made in one frame the first sets
    // isFullShowTime and the second ends here.
    if (!adsTime || !adsTime->FullAdTag || isFullShowTime) {
        co_return;
    }
    CallSdk(Constants::kFullRewardAd, {std::string("2")});
    isFullShowTime = true;
    isFullShowTimeCd = 0.0f;
}

void TumoSDKManager::loadTemplateAd(std::string_view postion) {
    if (TemplatesAllowed()) {
        CallSdk(Constants::kLoadTemplateAd, {std::string(postion)});
    }
}

// The position goes to Java as a number here, while loading and closing pass it as text.
void TumoSDKManager::showTemplateAd(int postion) {
    if (TemplatesAllowed()) {
        CallSdk(Constants::kShowTemplateAd, {postion});
        Engine::Log::Info("showTemplateAd");
    }
}

void TumoSDKManager::closeTemplateAd(std::string_view postion) {
    if (TemplatesAllowed()) {
        CallSdk(Constants::kRemoveTemplateAd, {std::string(postion)});
        Engine::Log::Info("closeTemplateAd");
    }
}

// Answers true only when the request was handed to Java. On false AdRewardEvent is not kept and
// will not run, so the caller must deal with that case itself. The last parameter is not used.
bool TumoSDKManager::ShowReward(std::string_view position, AdCallback AdRewardEvent, std::function<void()>) {
    if (showRewardAdCd) {
        return false;
    }
    RewardAdcurrent = 0.0f;
    showRewardAdCd = true;
    if (!androidClass) {
        GameTools::AndroidToast(kNoAdToast);
        return false;
    }
    // Stored before the call, so that the answer finds it however soon it comes. There is one
    // slot: a later request replaces a callback that is still waiting.
    RewardAction = std::move(AdRewardEvent);
    CallSdk(Constants::kShowRewardAd, {std::string(position)});
    return true;
}

void TumoSDKManager::GameQuit() {
    CallSdk(Constants::kExitGame);
}

void TumoSDKManager::Permissions() {
    CallSdk(Constants::kPermissions);
}

void TumoSDKManager::Login() {
    CallSdk(Constants::kLogin);
}

// Without a Java class the answer is a fixed 2.
float TumoSDKManager::GetDPI() {
    return androidClass ? androidClass->CallStaticFloat(Constants::kGetDPI) : 2.0f;
}

void TumoSDKManager::GDTJudgingUser(std::string_view username, std::string_view usercode) {
    CallSdk(Constants::kGDTJudgingUser, {std::string(username), std::string(usercode)});
}

void TumoSDKManager::GDTJudgeUserStatus() {
    CallSdk(Constants::kGDTJudgeUserStatus);
}

void TumoSDKManager::GDTLogAction(std::string_view actionName) {
    CallSdk(Constants::kGDTLogAction, {std::string(actionName)});
}

// Takes each SDK answer as JSON text, keeps it in message and runs the handler that matches its
// function member. An answer with another name is only logged and kept; one that cannot be read
// changes nothing.
void TumoSDKManager::AndroidCallGame(const std::string& msg) {
    // Any answer may carry the player's identity, however it is formed: the log only ever gets
    // the masked answer.
    Message answer;
    if (!Engine::JsonReader::ReadTextSilently(msg, answer, "Message")) {
        Engine::Log::Error("NativeCallBack: an answer that is no JSON object (" + std::to_string(msg.size()) +
                           " bytes)");
        return;
    }
    const bool identity = answer.function == Constants::kOnUserIndentificationResponse;
    Engine::Log::Info("NativeCallBack:" + IdentityMask::Loggable(msg));
    // Kept before the handlers run: OnUserIndentificationResponse reads it back for its last log
    // line.
    message = answer;
    const std::string& function = answer.function;
    if (function == Constants::kOnReward) {
        OnReward();
    } else if (function == Constants::kOnAdFailed) {
        Engine::Guarded(std::exchange(RewardAction, nullptr));
    } else if (function == Constants::kOnIntertstialSuccess) {
        OnIntertstialSuccess();
    } else if (function == Constants::kOnIntertstialFail) {
        OnIntertstialFail();
    } else if (function == Constants::kReCallBanner) {
        // The exchange answers the old value, so the first request schedules a reload and further
        // ones during the wait are dropped.
        if (!std::exchange(_bannerReloadPending, true)) {
            Invoke(
                [this] {
                    // Cleared before loading, so that a new request caused by this very load can
                    // schedule the next retry.
                    _bannerReloadPending = false;
                    LoadBanner();
                },
                kBannerRetrySeconds);
        }
    } else if (function == Constants::kOnUserStatusResponse) {
        OnUserStatusResponse(answer);
    } else if (identity) {
        OnUserIndentificationResponse(answer);
    }
}

void TumoSDKManager::OnReward() {
    // Taken before it runs, so that a second answer for the same video cannot pay it twice; a
    // failing reward is logged and the video still counts.
    Engine::Guarded(std::exchange(RewardAction, nullptr));
    // Stored at each video rather than on exit, so the count survives the app being killed.
    Engine::Prefs::SetInt(kRewardVideoTimesKey, ++_watch_rewardvideo_times);
}

// Runs the success action, then the complete action, then counts the showing. Unlike RewardAction,
// these actions are not taken out of their slots, so they run again for the next interstitial
// unless someone replaces them.
void TumoSDKManager::OnIntertstialSuccess() {
    if (InterstitialSuccessAction) {
        Engine::Guarded([] { InterstitialSuccessAction(true); });
    }
    Run(InterstitialCompleteAction);
    Engine::Prefs::SetInt(kInterstitialTimesKey, ++_watch_interstitial_times);
}

// The complete action follows a failure as well as a success, so code that must go on either way
// belongs there; a failure is not counted.
void TumoSDKManager::OnIntertstialFail() {
    Run(InterstitialFailAction);
    Run(InterstitialCompleteAction);
}

void TumoSDKManager::OnUserStatusResponse(const Message& answer) {
    std::optional<UserStatusMsg> status;
    // The record lives only inside this condition and is moved out once it has been read;
    // otherwise status stays empty, which tells the callback that the answer was unreadable.
    if (UserStatusMsg record; Engine::JsonReader::ReadTextSilently(answer.message, record, "UserStatusMsg")) {
        status = std::move(record);
    }
    Engine::Log::Info("onUserStatusResponse:" + IdentityMask::Loggable(answer.message));
    if (!userStatusCallback) {
        return;
    }
    try {
        userStatusCallback(status);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        // A callback that throws is called a second time, with no status. It must therefore accept
        // an empty status without throwing, and bear being run twice for one answer.
        userStatusCallback(std::nullopt);
    }
}

void TumoSDKManager::OnUserIndentificationResponse(const Message& answer) {
    Engine::Log::Info("onUserIndentificationResponse:" + IdentityMask::Loggable(answer.message));
    UserIndentificationMsg record;
    const bool readable =
        Engine::JsonReader::ReadTextSilently(answer.message, record, "UserIndentificationMsg");
    if (userIndentificationCallback) {
        try {
            if (!readable) {
                // Thrown to reach the handler below, so that an unreadable answer and a failing
                // callback both end in the same report of -999 with the error text.
                throw std::runtime_error("onUserIndentificationResponse: the answer cannot be read");
            }
            userIndentificationCallback(record.result, record.msg);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            userIndentificationCallback(kIdentityErrorResult, kIdentityErrorText);
        }
    }
    // Relies on AndroidCallGame having filled message; it is written out as JSON again and masked
    // as a whole.
    Engine::Log::Info("onUserIndentificationResponse:" + IdentityMask::Loggable(message->ToJson().ToText()));
}

void TumoSDKManager::showInterstitcalAdAndFullAd() {
    // Compares the value before the increment: from 0, the first three calls ask for an
    // interstitial, and the fourth finds 3, asks for the full-screen video and starts over. A call
    // counts even when its gates let no advertisement through.
    if (countIndex++ == 3) {
        ShowFullReward("");
        countIndex = 0;
    } else {
        ShowInterstitial("");
    }
}

std::int64_t TumoSDKManager::GetTimeStamp() {
    return Engine::DateTime::UtcNow().ToUnixSeconds();
}

// The three event methods only write to the log. The number here and the dictionary in
// UMEventWithDict are ignored.
void TumoSDKManager::UMEvent(std::string_view eName, int) {
    Engine::Log::Info("UMEvent:" + std::string(eName));
}

void TumoSDKManager::UMEventWithParams(std::string_view eName, std::string_view adTypeName) {
    Engine::Log::Info("UMEventWithParams:" + std::string(eName) + " " + std::string(adTypeName));
}

void TumoSDKManager::UMEventWithDict(std::string_view eName, const std::map<std::string, std::string>&) {
    Engine::Log::Info("UMEventWithDict:" + std::string(eName));
}

}  // namespace Orix
