#pragma once
#include <cstdint>
#include <string>

namespace Orix {

// Small services of the device for the publisher layer.
class GameTools {
public:
    GameTools() = delete;

    // An Android toast, shown from the activity's UI thread, so it appears at the next frame.
    static void AndroidToast(std::string text);
    // Milliseconds since 1970-01-01 00:00 on the local clock (not converted to UTC).
    static std::int64_t timeInMillis();
};

}  // namespace Orix
