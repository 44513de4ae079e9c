#pragma once
#include <functional>
#include <string>

namespace Engine {

// How the Java side reaches the game. A message names a scene object and a method: it is
// delivered at the start of the next frame to the active object of that name, to the handlers its
// MessageReceiver holds for the method. The Android UI thread is the main thread on this platform,
// so tasks for it run at the start of the next frame too. Both are safe from any thread.
class JavaBridge {
public:
    // An unknown object, or an object without a handler for the method, is logged as an error.
    static void SendMessage(std::string objectName, std::string methodName, std::string text);
    static void RunOnUiThread(std::function<void()> task);
};

}  // namespace Engine
