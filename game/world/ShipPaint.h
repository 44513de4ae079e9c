#pragma once
#include <cstddef>
#include <memory>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace Voral::Core {
class Raft;
}

namespace Voral::World {

// Keeps a ship's raft tiles in its colours: every rail in the ship's colour and every deck in
// wood, also on the rafts bolted on later. The rails' material is the ship's raft material that
// its buildings wear too. On the ship's object.
class ShipPaint : public Engine::Component {
public:
    static constexpr Engine::Color kWood{0.62f, 0.44f, 0.26f, 1.0f};

    // Repaints what the ship has now, then tells the ship that its look changed.
    void SetColors(Engine::Color rails, Engine::Color deck = kWood);
    Engine::Color RailColor() const;
    // Null until the colours are set.
    const std::shared_ptr<Engine::Material>& RailMaterial() const { return _rails; }

    // One raft's rails and deck.
    static void PaintRaft(const Core::Raft& raft, const std::shared_ptr<Engine::Material>& rails,
                          const std::shared_ptr<Engine::Material>& deck);

    void Start() override;
    void LateUpdate() override;

private:
    void PaintAll();

    std::shared_ptr<Engine::Material> _rails;
    std::shared_ptr<Engine::Material> _deck;
    std::size_t _painted = 0;
};

}  // namespace Voral::World
