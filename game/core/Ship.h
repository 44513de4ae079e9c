#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "game/core/SystemConsumer.h"

namespace Voral::Core {

class Raft;

// A vessel: the player's ship, an enemy ship or the boss. On creation it builds its systems from
// SavedSystems; on its first frame it collects and sets up its rafts; from then on it runs its
// systems' chain every physics step while it is enabled and its object active. Kinds of vessel
// differ only in their system lists.
class Ship : public SystemConsumer {
public:
    explicit Ship(std::vector<SavableSystem> savedSystems = {});

    // The ship's raft tiles, in the order other code iterates them; grows as rafts are connected.
    std::vector<Engine::Ref<Raft>> Rafts;
    // Live: false until the first frame, cleared by Disable, set again by Enable.
    bool isEnable = false;
    // The number of rafts on the first frame, and that plus one; nothing else changes them.
    int count = 0;
    int countChange = 0;
    // Raised at the end of Disable.
    Engine::Event<> OnShipDisable;
    // Raised by the skin system after it repainted the ship.
    Engine::Event<> OnShipMaterialChanged;

    Engine::Vector3 WorldPosition() const;

    // Switches the ship off: every IDisableSystem is told in order, then OnShipDisable is raised.
    // Nothing happens on a disabled ship. Throws "Now such systems in ship" when the ship has no
    // IDisableSystem, after the ship was switched off.
    void Disable();
    // Switches the ship on again: every IEnableSystem is told in order. Nothing happens on an
    // enabled ship; throws "Now such systems in ship" when there is no IEnableSystem.
    void Enable();

    // The first raft in Rafts order with at least `requiredSlots` empty containers.
    bool HasPlace(int requiredSlots, Raft*& emptyRaft) const;
    // Appends every raft on the ship's object and its active descendants that is not in Rafts yet.
    void AddAllRaftsInChildren();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    // The idle fight prompt: while the bridge's clock runs, each frame advances it.
    void Update() override;

private:
    // Where the rafts' touches arrive: a loose raft is bolted on, a raft of a ship goes to the
    // systems that handle touches between ships.
    void ConnectRafts(Raft& selfRaft, Raft& otherRaft);
    bool Contains(const Raft& raft) const;
};

}  // namespace Voral::Core
