#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/interop/JavaClassBinding.h"
#include "engine/interop/JavaValue.h"

namespace Engine {

// A Java class as the game reaches it through the Android interop: static methods called by
// name, static fields read by name. On this platform the classes are the bindings registered by
// name; a class nobody registered is absent, as on a device without it.
// A call that finds no such method or field, answers another type than asked for, or fails inside
// is logged as an error and answers the type's default (0, 0.0, false, ""). Main thread.
class JavaClass {
public:
    // Replaces any earlier binding of that class name.
    static void Register(std::shared_ptr<JavaClassBinding> binding);
    static void Unregister(std::string_view className);
    // The class, or nothing when no binding of that name is registered.
    static std::optional<JavaClass> Find(std::string_view className);

    const std::string& Name() const { return _binding->ClassName(); }

    void CallStatic(std::string_view method, const JavaArgs& arguments = {}) const;
    int CallStaticInt(std::string_view method, const JavaArgs& arguments = {}) const;
    float CallStaticFloat(std::string_view method, const JavaArgs& arguments = {}) const;
    bool CallStaticBool(std::string_view method, const JavaArgs& arguments = {}) const;
    std::string CallStaticString(std::string_view method, const JavaArgs& arguments = {}) const;

    int GetStaticInt(std::string_view field) const;
    float GetStaticFloat(std::string_view field) const;
    bool GetStaticBool(std::string_view field) const;
    std::string GetStaticString(std::string_view field) const;

private:
    explicit JavaClass(std::shared_ptr<const JavaClassBinding> binding) : _binding(std::move(binding)) {}

    std::optional<JavaValue> Invoke(std::string_view method, const JavaArgs& arguments) const;
    std::optional<JavaValue> Read(std::string_view field) const;
    template <class T>
    T Expect(const std::optional<JavaValue>& value, std::string_view member) const;

    // Shared, so a handle keeps working like a class reference even if the binding is replaced.
    std::shared_ptr<const JavaClassBinding> _binding;
};

}  // namespace Engine
