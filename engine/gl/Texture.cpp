/*
 * Uploads a bitmap's pixels to a GL texture and owns the texture's id. Moving hands the id over
 * and leaves 0 behind, which the destructor and the move assignment take as nothing to delete.
 */
#include "engine/gl/Texture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <utility>

#include "engine/gl/Bitmap.h"

namespace Engine {

namespace {
int& UploadCount() {
    static int uploads = 0;
    return uploads;
}
}  // namespace

Texture::Texture(const Bitmap& bitmap) {
    // The texture binding is put back, so whoever draws next finds the state it left.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // Just level 0 is uploaded, and GL's default minifying filter needs mipmaps: without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are read without padding. Under an alignment of 8 left by other code, a 3 pixel row of
    // 12 bytes would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    ++UploadCount();
}

Texture::~Texture() {
    if (_id != 0) {
        glDeleteTextures(1, &_id);
    }
}

Texture::Texture(Texture&& other) noexcept : _id(std::exchange(other._id, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        if (_id != 0) {
            glDeleteTextures(1, &_id);
        }
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

int Texture::Uploads() {
    return UploadCount();
}

}  // namespace Engine
