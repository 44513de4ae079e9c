#pragma once
#include <string>

namespace Engine {

// A linked GLSL program made from a vertex and a fragment shader. Needs a current OpenGL context;
// a shader that does not compile or link throws std::runtime_error with the driver's log.
class ShaderProgram {
public:
    ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // The uniform's location; -1 (setting it does nothing) for a name the program does not use.
    int Uniform(const char* name) const;
    unsigned Id() const { return _program; }

private:
    unsigned Compile(unsigned kind, const char* source) const;

    std::string _name;
    unsigned _program = 0;
};

}  // namespace Engine
