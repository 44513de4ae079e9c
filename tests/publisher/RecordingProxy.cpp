/*
 * Registers a Java class whose static methods append one line of text per call to a list that
 * tests read. The constructor binds the methods and the destructor unregisters the class under the
 * same name. The handlers share ownership of the list with the proxy object, so a binding that is
 * still held elsewhere can go on writing to it.
 */
#include "tests/publisher/RecordingProxy.h"

#include <algorithm>
#include <variant>

#include "engine/interop/JavaClass.h"
#include "engine/interop/JavaClassBinding.h"

namespace Tests {

namespace {

// Tries string, int and float in turn; what is left must be a bool, as std::get throws on any
// other alternative.
std::string Written(const Engine::JavaArg& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return "\"" + *text + "\"";
    }
    if (const auto* number = std::get_if<int>(&argument)) {
        return std::to_string(*number);
    }
    if (const auto* real = std::get_if<float>(&argument)) {
        // std::to_string writes six decimals, so 2.0f is recorded as 2.000000.
        return std::to_string(*real);
    }
    return std::get<bool>(argument) ? "true" : "false";
}

std::string Call(std::string_view method, const Engine::JavaArgs& arguments) {
    std::string call = std::string(method) + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        call += (i == 0 ? "" : ", ") + Written(arguments[i]);
    }
    return call + ")";
}

}  // namespace

RecordingProxy::RecordingProxy(std::string className, float dpi)
    : _className(std::move(className)), _calls(std::make_shared<std::vector<std::string>>()) {
    auto binding = std::make_shared<Engine::JavaClassBinding>(_className);
    for (const char* method :
         {"showRewardAd", "showInterstitialAd", "fullRewardAd", "loadBannerAd", "showBannerAd",
          "closeBannerAd", "loadTemplateAd", "showTemplateAd", "removeTemplateAd", "exitGame", "Permissions",
          "Login", "GDTJudgingUser", "GDTJudgeUserStatus", "GDTLogAction"}) {
        // Capturing the bare pointer is enough, because it points to a string literal and not to a
        // loop-local copy.
        binding->StaticMethod(method, [calls = _calls, method](const Engine::JavaArgs& arguments) {
            calls->push_back(Call(method, arguments));
            return Engine::JavaValue();
        });
    }
    binding->StaticMethod("GetDPI", [calls = _calls, dpi](const Engine::JavaArgs& arguments) {
        calls->push_back(Call("GetDPI", arguments));
        return Engine::JavaValue(dpi);
    });
    Engine::JavaClass::Register(std::move(binding));
}

RecordingProxy::~RecordingProxy() {
    Engine::JavaClass::Unregister(_className);
}

int RecordingProxy::Count(std::string_view method) const {
    // The bracket stops a name from matching a longer one: "show(" does not count "showRewardAd(".
    const std::string prefix = std::string(method) + "(";
    return static_cast<int>(std::ranges::count_if(
        *_calls, [&prefix](const std::string& call) { return call.starts_with(prefix); }));
}

}  // namespace Tests
