/*
 * Simulates a publisher's Android SDK by registering a Java class whose static methods act on one
 * shared state and answer the game with JSON messages. OptionsFrom reads the settings, and Install
 * builds the class from them. An advertisement request goes from its bound method to Show, which
 * stores the single ad and starts a chain of per-frame checks. The ad finishes in End, reached
 * from Tick when the countdown is over or from CloseAd, and End sends the closing answer where the
 * kind has one.
 */
#include "engine/publisher/SimulatedPublisherSdk.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/interop/JavaBridge.h"
#include "engine/interop/JavaClass.h"
#include "engine/interop/JavaClassBinding.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// The SDK's own codes for who an answer is about.
constexpr int kAboutBanner = 0;
constexpr int kAboutInterstitial = 1;
// The identity answers carry this code too, so `function` is what tells them from reward answers.
constexpr int kAboutReward = 2;
// Android measures screen density against 160 dots per inch.
constexpr double kBaselineDpi = 160.0;

// The `secondsLeft` inside `ad` keeps the full length given at the start; the live countdown is
// worked out from `endsAt` when CurrentAd is asked.
struct ShowingAd {
    SimulatedAd ad;
    double endsAt = 0.0;  // real seconds since start-up
    std::uint64_t id = 0;
};

// At most one ad is held, and an empty `showing` means none is on screen. The bound methods read
// `options` from here at call time rather than capturing them.
struct SdkState {
    SimulatedPublisherSdk::Options options;
    bool installed = false;
    std::optional<ShowingAd> showing;
    std::uint64_t lastAdId = 0;
    SimulatedBanner banner;
    std::optional<int> templateAd;
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Wraps each answer in the same four fields. `message` is plain text to this envelope, so the
// identity methods, which pass JSON in it, produce JSON inside a JSON string that the receiver has
// to parse a second time.
void Answer(std::string_view function, std::string_view position, int about, std::string message = "") {
    JsonValue answer = JsonValue::MakeObject();
    answer.Set("function", function);
    answer.Set("message", std::move(message));
    answer.Set("position", position);
    answer.Set("callbackObj", about);
    JavaBridge::SendMessage(State().options.callbackObject, "AndroidCallGame", answer.ToText());
}

// A missing argument or one of another type gives an empty string, so a call with unexpected
// arguments does not throw.
std::string TextArgument(const JavaArgs& arguments, std::size_t index) {
    const std::string* text =
        index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text != nullptr ? *text : std::string();
}

// Needs an ad in `showing`; both callers check that first.
void End(bool closedByPlayer) {
    SdkState& state = State();
    // The ad is moved out and the slot emptied before any answer goes out. A game that asks for
    // its next ad while handling the answer then finds the slot free instead of being ignored by
    // Show.
    const SimulatedAd ad = std::move(state.showing->ad);
    state.showing.reset();
    switch (ad.kind) {
        case SimulatedAdKind::Reward:
            // The reward needs both conditions: an ad set to end as Closed gives onAdFailed even
            // though its shortened countdown ran out by itself.
            if (ad.outcome == SimulatedAdOutcome::Watched && !closedByPlayer) {
                Answer("onReward", ad.placement, kAboutReward);
            } else {
                Answer("onAdFailed", ad.placement, kAboutReward);
            }
            break;
        case SimulatedAdKind::Interstitial:
            // An interstitial counts as shown however it was closed.
            Answer("onIntertstialSuccess", ad.placement, kAboutInterstitial);
            break;
        // A full-screen ad ends without an answer.
        case SimulatedAdKind::FullScreen:
            break;
    }
}

// The advertisement lives on the Android UI thread, which is the main thread here: one check per
// frame, each check posting the next, until the countdown is over or the ad is gone.
void Tick(std::uint64_t adId);

// The check carries the ad's number, not a reference to the ad, which may be gone when it runs.
void ScheduleTick(std::uint64_t adId) {
    JavaBridge::RunOnUiThread([adId] { Tick(adId); });
}

void Tick(std::uint64_t adId) {
    SdkState& state = State();
    // Stops the chain of an ad that is no longer shown. If ad 3 is closed and ad 4 opened, the
    // check left over from 3 sees id 4 and ends, while 4 goes on with its own chain.
    if (!state.showing || state.showing->id != adId) {
        return;
    }
    // The tolerance ends the ad when the clock is a rounding error short of `endsAt`, instead of
    // keeping it for another frame.
    if (Time::RealtimeSinceStartup() + Time::kTolerance >= state.showing->endsAt) {
        End(false);
    } else {
        ScheduleTick(adId);
    }
}

// A full-screen ad has no failure answer; fullRewardAd asks for Watched, so it does not lead here.
void FailToLoad(SimulatedAdKind kind, const std::string& placement) {
    if (kind == SimulatedAdKind::Reward) {
        Answer("onAdFailed", placement, kAboutReward);
    } else if (kind == SimulatedAdKind::Interstitial) {
        Answer("onIntertstialFail", placement, kAboutInterstitial);
    }
}

// Opens an ad or answers at once that it failed. The check for an ad on screen comes first, so a
// request made meanwhile gets no answer at all, not even a failure.
void Show(SimulatedAdKind kind, std::string placement, double seconds, SimulatedAdOutcome outcome) {
    SdkState& state = State();
    if (state.showing) {
        // Advertisements do not stack; the one on screen answers for itself.
        Log::Info("SimulatedPublisherSdk: an advertisement is already on screen, the new request is ignored");
        return;
    }
    if (outcome == SimulatedAdOutcome::Fails) {
        FailToLoad(kind, placement);
        return;
    }
    // The simulated player closes the ad halfway through.
    const double length = outcome == SimulatedAdOutcome::Closed ? seconds / 2.0 : seconds;
    // With 30 seconds and Closed, the length is 15 and the ad ends 15 seconds from now. A length
    // of 0 is allowed: the ad opens and ends at its first check.
    const std::uint64_t id = ++state.lastAdId;
    state.showing =
        ShowingAd{SimulatedAd{kind, placement, length, outcome}, Time::RealtimeSinceStartup() + length, id};
    // A reward ad is answered twice, with onAdSuccess on opening and with onReward or onAdFailed
    // in End. An interstitial that opens is answered only in End.
    if (kind == SimulatedAdKind::Reward) {
        Answer("onAdSuccess", placement, kAboutReward);
    }
    // Uses the local id, since `showing` may already be empty if the answer above led the game to
    // close the ad.
    ScheduleTick(id);
}

// Gives an empty value back, so a bound method with nothing to return can log and return in one
// statement.
JavaValue Logged(std::string_view method) {
    Log::Info("SimulatedPublisherSdk: " + std::string(method));
    return {};
}

void BindAdvertisements(JavaClassBinding& binding) {
    binding.StaticMethod("showRewardAd", [](const JavaArgs& arguments) {
        const auto& options = State().options;
        Show(SimulatedAdKind::Reward, TextArgument(arguments, 0), options.rewardSeconds,
             options.rewardOutcome);
        return Logged("showRewardAd");
    });
    binding.StaticMethod("showInterstitialAd", [](const JavaArgs& arguments) {
        const auto& options = State().options;
        Show(SimulatedAdKind::Interstitial, TextArgument(arguments, 0), options.interstitialSeconds,
             options.interstitialOutcome);
        return Logged("showInterstitialAd");
    });
    // Full-screen ads have a length setting but no outcome setting.
    binding.StaticMethod("fullRewardAd", [](const JavaArgs& arguments) {
        Show(SimulatedAdKind::FullScreen, TextArgument(arguments, 0), State().options.fullScreenSeconds,
             SimulatedAdOutcome::Watched);
        return Logged("fullRewardAd");
    });
}

void BindBannerAndTemplates(JavaClassBinding& binding) {
    binding.StaticMethod("loadBannerAd", [](const JavaArgs&) {
        SdkState& state = State();
        // Only a failed load is answered; a successful one just sets the flag that showBannerAd
        // looks at.
        if (state.options.bannerLoads) {
            state.banner.loaded = true;
        } else {
            Answer("ReCallBanner", "", kAboutBanner);
        }
        return Logged("loadBannerAd");
    });
    binding.StaticMethod("showBannerAd", [](const JavaArgs& arguments) {
        SimulatedBanner& banner = State().banner;
        // Showing a banner that has not loaded leaves it hidden, though its position is still
        // recorded. Loading it afterwards does not reveal it; that takes another show request.
        banner.visible = banner.loaded;
        banner.position = TextArgument(arguments, 0);
        return Logged("showBannerAd");
    });
    binding.StaticMethod("closeBannerAd", [](const JavaArgs&) {
        // `loaded` is left alone, so the banner can be shown again without a new load.
        State().banner.visible = false;
        return Logged("closeBannerAd");
    });
    binding.StaticMethod("loadTemplateAd", [](const JavaArgs&) { return Logged("loadTemplateAd"); });
    binding.StaticMethod("showTemplateAd", [](const JavaArgs& arguments) {
        // A missing or non-integer position becomes 0, which still counts as a template on screen;
        // only an empty optional means none.
        const int* position = arguments.empty() ? nullptr : std::get_if<int>(&arguments[0]);
        State().templateAd = position != nullptr ? *position : 0;
        return Logged("showTemplateAd");
    });
    binding.StaticMethod("removeTemplateAd", [](const JavaArgs&) {
        State().templateAd.reset();
        return Logged("removeTemplateAd");
    });
}

void BindDevice(JavaClassBinding& binding) {
    binding.StaticMethod("exitGame", [](const JavaArgs&) {
        Logged("exitGame");
        Platform::Quit();
        return JavaValue();
    });
    binding.StaticMethod("Permissions", [](const JavaArgs&) { return Logged("Permissions"); });
    binding.StaticMethod("Login", [](const JavaArgs&) { return Logged("Login"); });
    binding.StaticMethod("GetDPI", [](const JavaArgs&) {
        // Returns a scale, not dots per inch: the default 480 gives 480 / 160 = 3.0. The baseline
        // is a double, so the cast is what makes the Java value a float.
        return JavaValue(static_cast<float>(Screen::Dpi() / kBaselineDpi));
    });
}

// The identity check is only pretended: the player's name and code are neither kept nor logged.
void BindIdentity(JavaClassBinding& binding) {
    binding.StaticMethod("GDTJudgingUser", [](const JavaArgs&) {
        JsonValue result = JsonValue::MakeObject();
        result.Set("msg", "ok");
        result.Set("result", 0);
        result.Set("unionid", "simulated");
        result.Set("certification", "simulated");
        // The answer is sent before the bound method returns, so the game should have its receiver
        // ready before it calls.
        Answer("onUserIndentificationResponse", "", kAboutReward, result.ToText());
        return Logged("GDTJudgingUser");
    });
    binding.StaticMethod("GDTJudgeUserStatus", [](const JavaArgs&) {
        JsonValue status = JsonValue::MakeObject();
        status.Set("status", 0);
        status.Set("instructions", JsonValue::MakeArray());
        Answer("onUserStatusResponse", "", kAboutReward, status.ToText());
        return Logged("GDTJudgeUserStatus");
    });
    binding.StaticMethod("GDTLogAction", [](const JavaArgs& arguments) {
        return Logged("GDTLogAction " + TextArgument(arguments, 0));
    });
}

// Refuses negative numbers only; 0 passes and makes an ad that ends at its first check.
double SecondsSetting(const Settings& settings, std::string_view path, double fallback) {
    const double seconds = settings.GetNumber(path, fallback);
    if (seconds < 0.0) {
        Log::Error("Setting '" + std::string(path) + "' cannot be negative; using " +
                   std::to_string(fallback));
        return fallback;
    }
    return seconds;
}

template <class T>
T ChoiceSetting(const Settings& settings, std::string_view path, T fallback,
                std::initializer_list<std::pair<std::string_view, T>> choices) {
    // An absent setting takes the fallback silently, while a present but unknown text is logged
    // before the fallback is used.
    if (!settings.Has(path)) {
        return fallback;
    }
    const std::string text = settings.GetString(path);
    std::string known;
    for (const auto& [name, value] : choices) {
        if (text == name) {
            return value;
        }
        // The list of names grows as they fail to match, so it is complete by the time the error
        // needs it: "skipped" for the reward outcome reports "watched", "closed", "fails".
        // Matching is exact, including case.
        known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    Log::Error("Setting '" + std::string(path) + "' should be one of " + known + " but is \"" + text + "\"");
    return fallback;
}

}  // namespace

// Starts from default options and passes each default as the fallback. The proxy class is read
// without one, and Install refuses an empty name.
SimulatedPublisherSdk::Options SimulatedPublisherSdk::OptionsFrom(const Settings& settings) {
    Options options;
    options.enabled = settings.GetBool("publisher.simulatedSdk.enabled", options.enabled);
    options.proxyClass = settings.GetString("publisher.proxyClass");
    options.callbackObject = settings.GetString("publisher.callbackObject", options.callbackObject);
    options.rewardSeconds =
        SecondsSetting(settings, "publisher.simulatedSdk.rewardSeconds", options.rewardSeconds);
    options.rewardOutcome =
        ChoiceSetting(settings, "publisher.simulatedSdk.rewardOutcome", options.rewardOutcome,
                      {{"watched", SimulatedAdOutcome::Watched},
                       {"closed", SimulatedAdOutcome::Closed},
                       {"fails", SimulatedAdOutcome::Fails}});
    options.interstitialSeconds =
        SecondsSetting(settings, "publisher.simulatedSdk.interstitialSeconds", options.interstitialSeconds);
    // There is no "closed" choice here, because End answers an interstitial the same way however
    // it was closed.
    options.interstitialOutcome =
        ChoiceSetting(settings, "publisher.simulatedSdk.interstitialOutcome", options.interstitialOutcome,
                      {{"success", SimulatedAdOutcome::Watched}, {"fail", SimulatedAdOutcome::Fails}});
    options.fullScreenSeconds =
        SecondsSetting(settings, "publisher.simulatedSdk.fullScreenSeconds", options.fullScreenSeconds);
    options.bannerLoads = ChoiceSetting(settings, "publisher.simulatedSdk.bannerOutcome", options.bannerLoads,
                                        {{"loads", true}, {"fails", false}});
    return options;
}

void SimulatedPublisherSdk::Install(const Options& options) {
    // Must run before the options are replaced, because it finds the previously registered class
    // by the name stored in them.
    Uninstall();
    SdkState& state = State();
    state.options = options;
    if (options.proxyClass.empty()) {
        Log::Error("SimulatedPublisherSdk: no proxy class name in the settings; the SDK stays absent");
        return;
    }
    if (!options.enabled) {
        // Removes whatever is registered under this name, so that the game finds the class absent.
        JavaClass::Unregister(options.proxyClass);
        Log::Info("SimulatedPublisherSdk: switched off; " + options.proxyClass + " is absent");
        return;
    }
    auto binding = std::make_shared<JavaClassBinding>(options.proxyClass);
    BindAdvertisements(*binding);
    BindBannerAndTemplates(*binding);
    BindDevice(*binding);
    BindIdentity(*binding);
    JavaClass::Register(std::move(binding));
    // Set only after registration, so both early returns leave IsInstalled false.
    state.installed = true;
}

// Drops an ad on screen without answering the game, and clears the banner, template and options
// with it.
void SimulatedPublisherSdk::Uninstall() {
    SdkState& state = State();
    if (!state.options.proxyClass.empty()) {
        JavaClass::Unregister(state.options.proxyClass);
    }
    // The last id stays, so that a check still posted for an old ad never matches a new one.
    const std::uint64_t lastAdId = state.lastAdId;
    state = SdkState();
    state.lastAdId = lastAdId;
}

bool SimulatedPublisherSdk::IsInstalled() {
    return State().installed;
}

std::optional<SimulatedAd> SimulatedPublisherSdk::CurrentAd() {
    const SdkState& state = State();
    if (!state.showing) {
        return std::nullopt;
    }
    SimulatedAd ad = state.showing->ad;
    // The clock can pass `endsAt` before that frame's check has run, so the countdown is held at 0
    // rather than going negative.
    ad.secondsLeft = std::max(0.0, state.showing->endsAt - Time::RealtimeSinceStartup());
    return ad;
}

bool SimulatedPublisherSdk::CloseAd() {
    if (!State().showing) {
        return false;
    }
    // For a reward ad this means onAdFailed, however little time was left. The check still posted
    // finds no matching ad and stops.
    End(true);
    return true;
}

SimulatedBanner SimulatedPublisherSdk::Banner() {
    return State().banner;
}

std::optional<int> SimulatedPublisherSdk::TemplateAd() {
    return State().templateAd;
}

}  // namespace Engine
