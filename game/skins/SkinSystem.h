#pragma once
#include <memory>

#include "engine/render/Color.h"
#include "game/core/AbstractShipSystem.h"
#include "game/core/IConnectNonInitRaftSystem.h"
#include "game/core/IDisableSystem.h"
#include "game/core/IEnableSystem.h"
#include "game/core/IPaintable.h"
#include "game/core/IUnitSystem.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine
namespace Voral::Core {
class Ship;
}

namespace Voral::Skins {

// A ship's look: its colour index, the raft material of its rails and of the buildings that wear
// the ship's colour, the material and hat of its units, the deck material and the raft mesh. Paints
// them onto every raft and unit of the ship, and onto each raft bolted on and each unit boarding
// later. An empty material or mesh changes nothing, so a ship keeps its template's look where no
// skin was chosen.
class SkinSystem : public Core::AbstractShipSystem,
                   public Core::IPaintable,
                   public Core::IConnectNonInitRaftSystem,
                   public Core::IUnitSystem,
                   public Core::IDisableSystem,
                   public Core::IEnableSystem {
public:
    // The plain wood of a deck that wears no skin.
    static constexpr Engine::Color kWood{0.62f, 0.44f, 0.26f, 1.0f};

    int SkinMaterialID = 0;
    std::shared_ptr<Engine::Material> RaftMaterial;
    std::shared_ptr<Engine::Material> UnitMaterial;
    std::shared_ptr<Engine::Material> DeckMaterial;
    int UsedHatId = 0;
    std::shared_ptr<const Engine::Mesh> RaftMesh;

    // Needs a Ship.
    void Init(Core::SystemConsumer& ship) override;
    // Every raft and unit of the ship, then OnShipMaterialChanged.
    void Paint() override;
    void PaintRaft(Core::Raft& raft) const;
    // Colour `id` of the scene's collector for the rafts and the units.
    void SetColor(int id);
    // Rails (and buildings) and decks in materials of their own, outside the collector's colours;
    // repaints the ship.
    void Wear(std::shared_ptr<Engine::Material> rails, std::shared_ptr<Engine::Material> deck);

    void ConnectRaftAction(Core::Raft& selfRaft, Core::Raft& otherRaft) override;
    // The unit wears the ship's colour and hat, and the dead units' colour and no hat once it dies.
    void UnitConnect(Units::Unit& unit, Core::Raft& raft) override;
    // A disabled ship wears the collector's default raft material on its rails and buildings.
    void DisableShip() override;
    void EnableShip() override;

    // One tile's rails and deck, each only when given: for loose tiles that belong to no ship.
    static void PaintTile(const Core::Raft& raft, const std::shared_ptr<Engine::Material>& rails,
                          const std::shared_ptr<Engine::Material>& deck);

private:
    void PaintUnit(Units::Unit& unit) const;
    // The rails and the buildings of every raft still there take RaftMaterial.
    void RedrawBorders() const;

    Core::Ship* _ship = nullptr;
};

}  // namespace Voral::Skins
