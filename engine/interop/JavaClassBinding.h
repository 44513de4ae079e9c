#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/interop/JavaValue.h"

namespace Engine {

// What a Java class offers on this platform: static methods and fields by name, implemented in
// C++ by whoever stands in for the class (the simulated publisher SDK, a test double). Registered
// with JavaClass::Register under the class's fully qualified name.
class JavaClassBinding {
public:
    using Method = std::function<JavaValue(const JavaArgs& arguments)>;
    using Field = std::function<JavaValue()>;

    explicit JavaClassBinding(std::string className) : _className(std::move(className)) {}

    const std::string& ClassName() const { return _className; }

    // A later method or field of the same name replaces the earlier one.
    JavaClassBinding& StaticMethod(std::string name, Method method);
    JavaClassBinding& StaticField(std::string name, Field field);
    JavaClassBinding& StaticField(std::string name, JavaValue value);

    // Null when there is none of that name.
    const Method* FindMethod(std::string_view name) const;
    const Field* FindField(std::string_view name) const;

private:
    std::string _className;
    std::map<std::string, Method, std::less<>> _methods;
    std::map<std::string, Field, std::less<>> _fields;
};

}  // namespace Engine
