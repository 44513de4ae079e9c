#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpRequestHandle.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

// HTTP and HTTPS requests, with certificates verified and redirects followed (to http and https
// only). Any other kind of address is refused with an error before the network is touched. A body
// larger than the client's limit ends the request with an error. A timeout of 0 means none.
// Asynchronous requests share one network thread; their results reach the main thread through
// MainThreadQueue, so callbacks run at the start of a frame, never on the thread that fetched.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr std::size_t kDefaultMaxBodyBytes = 4 * 1024 * 1024;

    explicit HttpClient(std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Shuts down.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. `callback` runs on the main thread with the result, unless the request is
    // cancelled first, `owner` (when given) is destroyed first, or the client is shut down first.
    HttpRequestHandle Get(std::string url, int timeoutMs, Callback callback, Ref<Object> owner = nullptr);

    // A request that blocks the calling thread until it is answered, for any method ("GET",
    // "HEAD", ...); the response carries all its headers.
    HttpResponse Send(std::string_view method, std::string_view url, int timeoutMs);

    // Abandons the requests in flight and waits for the network thread to end. No callback runs
    // after this; starting a request afterwards throws std::logic_error. Idempotent.
    void Shutdown();

    std::size_t MaxBodyBytes() const { return _maxBodyBytes; }

private:
    struct Network;

    std::size_t _maxBodyBytes;
    std::shared_ptr<Network> _network;
    std::thread _thread;
};

}  // namespace Engine
