#include "engine/gl/FrameCapture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cstring>

namespace Engine {

Bitmap FrameCapture::Read(int pixelWidth, int pixelHeight) {
    Bitmap bitmap(pixelWidth, pixelHeight);
    if (bitmap.Empty()) {
        return bitmap;
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, pixelWidth, pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // OpenGL's rows run from the bottom up.
    const std::size_t row = static_cast<std::size_t>(pixelWidth) * 4u;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < pixelHeight / 2; ++y) {
        std::uint8_t* top = bitmap.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = bitmap.rgba.data() + static_cast<std::size_t>(pixelHeight - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    // The framebuffer's alpha says nothing about the picture; a screenshot is opaque.
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) {
        bitmap.rgba[i] = 255;
    }
    return bitmap;
}

}  // namespace Engine
