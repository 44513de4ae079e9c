#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tests {

// Stands in for the publisher SDK's Java proxy class while it lives, and writes down every call
// the game makes, as `method(arg, arg)` with texts in quotes: `showInterstitialAd("home")`.
class RecordingProxy {
public:
    RecordingProxy(std::string className, float dpi);
    ~RecordingProxy();
    RecordingProxy(const RecordingProxy&) = delete;
    RecordingProxy& operator=(const RecordingProxy&) = delete;

    const std::vector<std::string>& Calls() const { return *_calls; }
    // Calls of that method.
    int Count(std::string_view method) const;
    void Clear() { _calls->clear(); }

private:
    std::string _className;
    std::shared_ptr<std::vector<std::string>> _calls;
};

}  // namespace Tests
