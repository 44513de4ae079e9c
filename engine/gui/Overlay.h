#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// A panel over the whole game: a title, a text, a countdown and a close button that can be pressed
// once the countdown has run out. The simulated advertisement shows itself through this.
struct OverlayPanel {
    std::string title;
    std::string text;
    double secondsLeft = 0.0;
    std::string closeLabel = "Close";
    // Run when the player presses the close button.
    std::function<void()> onClose;

    bool CanClose() const { return secondsLeft <= 0.0; }
};

// The one source of overlay panels, asked each frame what to show: whoever owns the overlay (the
// publisher's simulated SDK) keeps its state and answers with a panel while it wants one shown.
// The windowed runner draws the panel; headless code and tests press it through PressClose.
class Overlay {
public:
    using Source = std::function<std::optional<OverlayPanel>()>;

    // Null: no overlay.
    static void SetSource(Source source);
    static bool HasSource();
    // What the overlay shows now, if anything.
    static std::optional<OverlayPanel> Current();
    // The close button: runs the panel's onClose when a panel shows and its countdown is over;
    // returns whether it did.
    static bool PressClose();
};

}  // namespace Engine
