#pragma once
#include <memory>

namespace Engine {

struct HttpRequestState;

// The caller's hold on one asynchronous request. Cancelling it means its callback never runs
// (and the transfer is abandoned); dropping the handle changes nothing.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(std::shared_ptr<HttpRequestState> state) : _state(std::move(state)) {}

    void Cancel();
    // Its callback is still to come: neither run, nor cancelled, nor given up.
    bool IsPending() const;

private:
    std::shared_ptr<HttpRequestState> _state;
};

}  // namespace Engine
