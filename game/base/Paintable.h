#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

// Puts one material (the base's skin colour) into a chosen slot of each of its renderers.
class Paintable : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    // Per renderer, the slot to replace; missing entries mean slot 0.
    std::vector<int> _num;

    void Paint(const std::shared_ptr<Engine::Material>& material);
};
