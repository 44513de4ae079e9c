#pragma once
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// An argument of a Java method called from the game: java.lang.String, int, float or boolean.
using JavaArg = std::variant<std::string, int, float, bool>;
using JavaArgs = std::vector<JavaArg>;

// What a Java method answers or a static field holds; the monostate is void.
using JavaValue = std::variant<std::monostate, std::string, int, float, bool>;

}  // namespace Engine
