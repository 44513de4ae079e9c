#pragma once
#include <filesystem>
#include <string>

#include "engine/gl/Bitmap.h"

namespace Engine {

// Writes and reads PNG files (stb's image writer and loader).
class PngFile {
public:
    // False, with the reason in `error`, when the file cannot be written or the bitmap is empty.
    static bool Write(const std::filesystem::path& file, const Bitmap& bitmap, std::string& error);
    // False, with the reason in `error`, when the file cannot be read or is no image; any image stb
    // reads comes back as RGBA.
    static bool Read(const std::filesystem::path& file, Bitmap& out, std::string& error);
};

}  // namespace Engine
