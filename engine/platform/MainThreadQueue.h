#pragma once
#include <cstddef>
#include <functional>

namespace Engine {

// Work handed to the main thread from anywhere: results of HTTP requests, messages from Java,
// tasks for the UI thread. The frame loop runs it once per frame, right after the input poll.
class MainThreadQueue {
public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs, in posting order, the work posted before this call; work posted while it runs waits
    // for the next pump. A failing item is logged and the others still run. Main thread only.
    static void Pump();
    static std::size_t Pending();
    // Drops everything waiting, without running it.
    static void Clear();
};

}  // namespace Engine
