#pragma once

namespace Engine {

struct Bitmap;

// A picture uploaded to OpenGL as an RGBA texture with linear filtering, clamped at its edges.
// The context that was current when it was made must be current when it is destroyed.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    unsigned Id() const { return _id; }
    // Pictures uploaded since the process started, so tests can tell one upload from many.
    static int Uploads();

private:
    unsigned _id = 0;
};

}  // namespace Engine
