/*
 * Serves canned replies over real HTTP from a listener thread and a pool of workers. The
 * constructor registers one catch-all handler, binds a free port and returns once the server is
 * running; each request then goes through Answer, which logs it, looks up its route and builds the
 * response. The route table and the request log are shared between the test thread and the
 * workers, and one mutex guards both.
 */
#include "tests/net/LoopbackServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Tests {

namespace {

// A delayed reply sleeps on its worker, so there must be enough threads for slow routes and a
// burst of parallel requests together.
constexpr int kWorkerThreads = 16;

// The Date header a real web server sends, e.g. "Tue, 15 Nov 1994 08:12:31 GMT".
std::string HttpDateNow() {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    // Day and month names come from the tables above because strftime's depend on the locale.
    // tm_year counts from 1900, so 1994 is stored as 94.
    std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace

// Keeps httplib.h out of the header, so tests that include it do not have to compile the library.
struct LoopbackServer::Impl {
    httplib::Server server;
};

LoopbackServer::LoopbackServer() : _impl(std::make_unique<Impl>()) {
    httplib::Server& server = _impl->server;
    // The server takes ownership of the pool returned here.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request.method, request.path, response);
    };
    server.Get(".*", handle);
    server.Post(".*", handle);
    _port = server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("LoopbackServer: cannot bind to 127.0.0.1");
    }
    _listener = std::thread([this] { _impl->server.listen_after_bind(); });
    // Requests can be sent as soon as the constructor returns. It also matters for the destructor:
    // httplib's stop does nothing on a server that is not yet running, and the join would then
    // never end.
    while (!_impl->server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    // Stop first, since the listener thread only returns once the server has stopped.
    _impl->server.stop();
    _listener.join();
}

void LoopbackServer::Answer(const std::string& method, const std::string& path, httplib::Response& response) {
    Reply reply;
    {
        // The reply is copied out under the lock and the delay is served after it is released, so
        // a slow route does not hold up the others. The request is logged before the delay.
        std::lock_guard lock(_mutex);
        _requests.push_back(method + " " + path);
        auto it = _routes.find(path);
        reply = it != _routes.end() ? it->second : Reply().Status(404).Body("not found");
    }
    if (reply.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    }
    response.status = reply.status;
    // A route's own Date stands in for the server's clock.
    bool dated = false;
    for (const auto& [name, value] : reply.headers) {
        response.set_header(name, value);
        dated = dated || name == "Date";
    }
    if (!dated) {
        response.set_header("Date", HttpDateNow());
    }
    if (reply.declareLength) {
        response.set_content(reply.body, "text/plain");
        return;
    }
    // Chunked: the client learns the size only by reading it all.
    response.set_chunked_content_provider("text/plain",
                                          [body = reply.body](std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              sink.done();
                                              return true;
                                          });
}

void LoopbackServer::Route(std::string path, Reply reply) {
    // Workers may be reading the table meanwhile. A second call for the same path replaces its
    // reply.
    std::lock_guard lock(_mutex);
    _routes[std::move(path)] = std::move(reply);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

int LoopbackServer::ClosedPort() {
    // Bind a port, then let it go without listening: connecting to it is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, which asks the system to pick a free one; getsockname then reads back
    // which it was.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    close(fd);
    return port;
}

}  // namespace Tests
