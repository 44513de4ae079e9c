#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/HttpRequestHandle.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace Engine {
class HttpClient;
struct HttpResponse;
class Text;
}  // namespace Engine

namespace Orix {

// A clock that shows the date and time a web server reports ("yyyy-MM-dd HH:mm:ss", local time),
// refreshed every half second. The server is asked in the background, one request at a time and
// again only every `publisher.netTime.requerySeconds` (a setting); in between the server's time is carried
// on by the frame clock, so an unreachable server never holds a frame up. Until an answer comes,
// and after a failed one, the clock shows the device's own time.
class NetTime : public Engine::Component {
public:
    static constexpr double kShowEverySeconds = 0.5;
    static constexpr double kDefaultRequerySeconds = 60.0;
    static constexpr int kDefaultTimeoutMs = 3000;
    static constexpr const char* kFormat = "yyyy-MM-dd HH:mm:ss";

    Engine::Ref<Engine::Text> textTime;

    NetTime();
    ~NetTime() override;

    void Start() override;
    void Update() override;

    // The server's time carried on to now, on the local clock; the earliest date there is when the
    // server sent no "Date"; the device's local time before any answer and after a failed one.
    Engine::DateTime GetNetDateTime() const;
    bool Asking() const { return _request.IsPending(); }

private:
    enum class Source { Device, Server, NoDate };

    void Ask();
    void OnAnswer(const Engine::HttpResponse& response);
    void Read(const Engine::HttpResponse& response);
    void Show();

    std::unique_ptr<Engine::HttpClient> _http;
    Engine::HttpRequestHandle _request;
    Source _source = Source::Device;
    Engine::DateTime _serverUtc;
    double _answeredAt = 0.0;
    double _nextAsk = 0.0;
    double _nextShow = 0.0;
};

}  // namespace Orix
