#pragma once
#include "engine/gl/Bitmap.h"

namespace Engine {

// Reads back what was drawn into the current framebuffer (before it is shown), top row first.
class FrameCapture {
public:
    static Bitmap Read(int pixelWidth, int pixelHeight);
    // The same into a bitmap that already has the size wanted, without allocating.
    static void ReadInto(Bitmap& bitmap);
};

}  // namespace Engine
