/*
 * Compiles a vertex and a fragment stage, links them and owns the resulting GL program until
 * destruction. The constructor calls Compile for each stage, then links; a failure at either step
 * becomes an exception that carries the driver's log. The destructor does not run when a
 * constructor throws, so each failing step deletes the GL objects made so far.
 */
#include "engine/gl/ShaderProgram.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {
// The two query functions are passed in because GL has separate ones for shaders and programs,
// with the same signatures.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so that an empty log still gives a terminated string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, text.data());
    return text.data();
}
}  // namespace

ShaderProgram::ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : _name(std::move(name)) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Deleting an attached shader just marks it: GL frees it once the program it is attached to is
    // gone.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(_program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(_program);
        throw std::runtime_error("Shader '" + _name + "' does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

unsigned ShaderProgram::Compile(unsigned kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error("Shader '" + _name + "' (" +
                                 (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return shader;
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

}  // namespace Engine
