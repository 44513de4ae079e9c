#pragma once
#include <functional>
#include <string>
#include <utility>

namespace Engine {

class GameObject;

// A named factory for an object tree (a prefab). Build fills a fresh, not yet active root; every
// instance is built anew, so two instances never share state.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& Name() const { return _name; }
    void Build(GameObject& root) const { _builder(root); }

private:
    std::string _name;
    Builder _builder;
};

}  // namespace Engine
