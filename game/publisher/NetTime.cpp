/*
 * Runs a clock from a web server's Date header. Start and Update decide by the unscaled frame
 * clock when to ask and when to redraw; Ask sends the request, OnAnswer sets the next question and
 * Read turns the answer into a source. GetNetDateTime then works out the time from that source on
 * demand, so drawing never waits for the network.
 */
#include "game/publisher/NetTime.h"

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Orix {

namespace {
// A setting of zero or below would ask again without a pause, so it falls back to the default of
// 60 seconds.
double RequerySeconds() {
    const double seconds = Engine::Settings::Current().GetNumber("publisher.netTime.requerySeconds",
                                                                 NetTime::kDefaultRequerySeconds);
    return seconds > 0.0 ? seconds : NetTime::kDefaultRequerySeconds;
}
}  // namespace

NetTime::NetTime() = default;
NetTime::~NetTime() = default;

void NetTime::Start() {
    Ask();
    Show();
}

void NetTime::Update() {
    const double now = Engine::Time::UnscaledElapsed();
    // Both must hold: the time has come and no answer is outstanding, so a slow server is not
    // asked twice at once.
    if (now >= _nextAsk && !_request.IsPending()) {
        Ask();
    }
    if (now >= _nextShow) {
        Show();
    }
}

void NetTime::Ask() {
    const Engine::Settings& settings = Engine::Settings::Current();
    const int timeoutMs = settings.GetInt("publisher.netTime.timeoutMs", kDefaultTimeoutMs);
    // The next question waits for this one's answer, then for the re-query time.
    _nextAsk = Engine::Time::UnscaledElapsed() + RequerySeconds();
    _http = std::make_unique<Engine::HttpClient>();
    _request = _http->Get(
        settings.GetString("publisher.netTime.url"), timeoutMs,
        [this](const Engine::HttpResponse& response) { OnAnswer(response); }, this);
}

void NetTime::OnAnswer(const Engine::HttpResponse& response) {
    // Counted again from the answer: asked at second 10 and answered at 12, the next question
    // falls at 72, not 70.
    _nextAsk = Engine::Time::UnscaledElapsed() + RequerySeconds();
    Read(response);
    // Asked once a minute at most: the network thread and its connection go until the next time.
    // The client is not in the middle of anything while it delivers a result.
    _http.reset();
}

void NetTime::Read(const Engine::HttpResponse& response) {
    if (!response.ok) {
        Engine::Log::Info("NetTime: no answer from the time server (" + response.error + ")");
        _source = Source::Device;
        return;
    }
    const std::optional<std::string> date = response.Header("Date");
    if (!date) {
        _source = Source::NoDate;
        return;
    }
    Engine::DateTime server;
    if (!Engine::DateTime::ParseHttpDate(*date, server)) {
        Engine::Log::Info("NetTime: the time server's Date cannot be read: " + *date);
        _source = Source::Device;
        return;
    }
    // The three belong together: GetNetDateTime adds the time since _answeredAt to _serverUtc.
    _source = Source::Server;
    _serverUtc = server;
    _answeredAt = Engine::Time::UnscaledElapsed();
    Show();
}

Engine::DateTime NetTime::GetNetDateTime() const {
    switch (_source) {
        case Source::Server:
            // An answer of 12:00:00 received at second 100 gives 12:00:30 UTC at second 130, then
            // goes to local time.
            return _serverUtc.AddSeconds(Engine::Time::UnscaledElapsed() - _answeredAt).ToLocalTime();
        case Source::NoDate:
            return {};
        case Source::Device:
            break;
    }
    return Engine::DateTime::Now();
}

void NetTime::Show() {
    // Counted from now, not from the missed moment, so a long frame is followed by one redraw, not
    // several.
    _nextShow = Engine::Time::UnscaledElapsed() + kShowEverySeconds;
    if (textTime) {
        textTime->SetText(GetNetDateTime().Format(kFormat));
    }
}

}  // namespace Orix
