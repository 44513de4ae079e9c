/*
 * Moves bitmaps to and from PNG files through stb, always with four bytes per pixel. Both
 * directions report failure by returning false and filling `error`.
 */
#include "engine/gl/PngFile.h"

// The one place that holds stb's writer and loader; static, so they never meet the copies other
// libraries carry.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cstring>

namespace Engine {

bool PngFile::Write(const std::filesystem::path& file, const Bitmap& bitmap, std::string& error) {
    // The buffer must hold exactly width * height * 4 bytes, since stb reads that many without
    // knowing the vector's size.
    if (bitmap.Empty() || bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) *
                                                    static_cast<std::size_t>(bitmap.height) * 4u) {
        error = "PNG: nothing to write to " + file.string();
        return false;
    }
    if (stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4) ==
        0) {
        error = "PNG: cannot write " + file.string();
        return false;
    }
    return true;
}

bool PngFile::Read(const std::filesystem::path& file, Bitmap& out, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes stb expand any image to RGBA; `channels` receives the file's own
    // count and isn't needed.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        error = "PNG: cannot read " + file.string() + ": " + stbi_failure_reason();
        return false;
    }
    // `out` is replaced only after a successful load, so a failed read leaves it as it was.
    out = Bitmap(width, height);
    std::memcpy(out.rgba.data(), pixels, out.rgba.size());
    // The pixels belong to stb's allocator and are freed once copied.
    stbi_image_free(pixels);
    return true;
}

}  // namespace Engine
