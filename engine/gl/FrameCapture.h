#pragma once
#include "engine/gl/Bitmap.h"

namespace Engine {

// Reads back what was drawn into the current framebuffer (before it is shown), top row first.
class FrameCapture {
public:
    static Bitmap Read(int pixelWidth, int pixelHeight);
};

}  // namespace Engine
