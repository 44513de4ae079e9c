#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

// What an HTTP request came back with. `ok` means a response arrived with a 2xx status; otherwise
// `error` says why not: the status line ("HTTP/1.1 404 Not Found") for a protocol error, else the
// transport's fault (refused address, connection, timeout, a body over the size limit).
struct HttpResponse {
    bool ok = false;
    int status = 0;  // 0 when no response arrived
    std::string body;
    std::vector<HttpHeader> headers;  // of the final response, in arrival order
    std::string error;

    // The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Engine
