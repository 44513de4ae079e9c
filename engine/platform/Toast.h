#pragma once
#include <optional>
#include <string>

namespace Engine {

// A short message over the game, as an Android toast: shown for a few seconds of real time, a new
// one replacing the current one. Every toast is logged; the windowed runner draws the current one.
class Toast {
public:
    // As long as Android's long toast.
    static constexpr double kSeconds = 3.5;

    static void Show(std::string text);
    // The text on screen, if a toast is showing.
    static std::optional<std::string> Current();
    // 0 when none is showing.
    static double RemainingSeconds();
    static void Clear();
};

}  // namespace Engine
