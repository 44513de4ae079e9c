#include "engine/gl/FrameCapture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>

namespace Engine {

Bitmap FrameCapture::Read(int pixelWidth, int pixelHeight) {
    Bitmap bitmap(pixelWidth, pixelHeight);
    ReadInto(bitmap);
    return bitmap;
}

void FrameCapture::ReadInto(Bitmap& bitmap) {
    if (bitmap.Empty()) {
        return;
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    // OpenGL's rows run from the bottom up.
    const std::size_t row = static_cast<std::size_t>(bitmap.width) * 4u;
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::uint8_t* top = bitmap.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = bitmap.rgba.data() + static_cast<std::size_t>(bitmap.height - 1 - y) * row;
        std::swap_ranges(top, top + row, bottom);
    }
    // The framebuffer's alpha says nothing about the picture; a screenshot is opaque.
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) {
        bitmap.rgba[i] = 255;
    }
}

}  // namespace Engine
