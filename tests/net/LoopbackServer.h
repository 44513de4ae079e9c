#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
struct Response;
}

namespace Tests {

// A real HTTP server (cpp-httplib) on 127.0.0.1 and a free port, for tests of HTTP clients. Each
// path answers with a fixed reply, optionally after a delay; every response carries a Date header
// like a real server's (the reply's own, when it sets one). Unknown paths answer 404.
class LoopbackServer {
public:
    // Built by chaining: Reply().Status(404).Body("gone").
    struct Reply {
        Reply& Status(int code) {
            status = code;
            return *this;
        }
        Reply& Body(std::string text) {
            body = std::move(text);
            return *this;
        }
        Reply& Header(std::string name, std::string value) {
            headers.emplace_back(std::move(name), std::move(value));
            return *this;
        }
        Reply& Delay(int milliseconds) {
            delayMs = milliseconds;
            return *this;
        }
        // Without a Content-Length the body simply runs until the connection closes.
        Reply& WithoutLength() {
            declareLength = false;
            return *this;
        }

        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0;
        bool declareLength = true;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Route(std::string path, Reply reply);
    std::string Url(std::string_view path) const;
    int Port() const { return _port; }
    // "GET /path" for every request received so far.
    std::vector<std::string> Requests() const;

    // A port on 127.0.0.1 where nothing listens.
    static int ClosedPort();

private:
    struct Impl;
    void Answer(const std::string& method, const std::string& path, httplib::Response& response);

    std::unique_ptr<Impl> _impl;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _routes;
    std::vector<std::string> _requests;
    std::thread _listener;
};

}  // namespace Tests
