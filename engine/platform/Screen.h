#pragma once

namespace Engine {

// The screen the game draws on, in pixels. Headless it is a phone's portrait screen of
// 1080 x 1920; the windowed runner sets the real size. The safe area is the part that no notch or
// rounded corner covers: the whole screen unless set.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    // A typical phone's density, so that sizes in inches come out as on a device.
    static constexpr float kDefaultDpi = 480.0f;

    struct Rect {
        float x = 0.0f;  // from the left edge
        float y = 0.0f;  // from the bottom edge
        float width = 0.0f;
        float height = 0.0f;

        bool operator==(const Rect&) const = default;
    };

    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();

    // A new size also resets the safe area to the whole screen. Sizes must be positive.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    // Back to the defaults above.
    static void Reset();
};

}  // namespace Engine
