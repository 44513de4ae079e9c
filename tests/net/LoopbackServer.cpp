#include "tests/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Tests {

namespace {

constexpr int kPollMs = 20;

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int BoundSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("LoopbackServer: no socket");
    }
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof(address);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("LoopbackServer: cannot bind to 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string HttpDateNow() {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;  // the client gave up, as the timeout tests make it do
        }
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackServer::LoopbackServer() {
    _listener = BoundSocket(_port);
    if (listen(_listener, 64) != 0) {
        close(_listener);
        throw std::runtime_error("LoopbackServer: cannot listen");
    }
    _acceptor = std::thread(&LoopbackServer::AcceptLoop, this);
}

LoopbackServer::~LoopbackServer() {
    _stopping = true;
    _acceptor.join();
    for (std::thread& connection : _connections) {
        connection.join();
    }
    close(_listener);
}

int LoopbackServer::ClosedPort() {
    int port = 0;
    close(BoundSocket(port));
    return port;
}

void LoopbackServer::Route(std::string path, Reply reply) {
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

LoopbackServer::Reply LoopbackServer::Find(const std::string& path) const {
    std::lock_guard lock(_mutex);
    const auto it = _routes.find(path);
    if (it == _routes.end()) {
        return Reply().Status(404).Body("no such page");
    }
    return it->second;
}

void LoopbackServer::AcceptLoop() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) <= 0) {
            continue;
        }
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection >= 0) {
            _connections.emplace_back(&LoopbackServer::Serve, this, connection);
        }
    }
}

void LoopbackServer::Serve(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !_stopping) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) <= 0) {
            continue;
        }
        const ssize_t n = recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            close(connection);
            return;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string line = request.substr(0, request.find("\r\n"));
    const std::size_t space = line.find(' ');
    const std::string method = line.substr(0, space);
    const std::string path = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(method + " " + path);
    }

    const Reply reply = Find(path);
    const auto wakeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
    while (!_stopping && std::chrono::steady_clock::now() < wakeAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    response += "Date: " + HttpDateNow() + "\r\nConnection: close\r\n";
    if (reply.declareLength) {
        response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : reply.headers) {
        response += name + ": " + value + "\r\n";
    }
    response += "\r\n";
    if (method != "HEAD") {
        response += reply.body;
    }
    SendAll(connection, response);
    close(connection);
}

}  // namespace Tests
