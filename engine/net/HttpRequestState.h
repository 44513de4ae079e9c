#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpResponse.h"

namespace Engine {

// One asynchronous request, shared by its handle, the network thread and the delivery posted to
// the main thread. The callback and the owner are touched on the main thread only.
struct HttpRequestState {
    std::string url;
    int timeoutMs = 0;
    std::function<void(const HttpResponse&)> callback;
    Ref<Object> owner;
    bool hasOwner = false;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> settled = false;  // the callback has run or never will
};

}  // namespace Engine
