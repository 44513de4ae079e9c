#pragma once

namespace Engine {

// Gives the engine the size of the surface the game draws on: Screen, every enabled Camera's pixel
// size and every enabled Canvas's screen size. Called when the window changes size and once a frame,
// so cameras and canvases made since the last change get the size too. Only what differs is set.
class ScreenSync {
public:
    static void Apply(int pixelWidth, int pixelHeight);
};

}  // namespace Engine
