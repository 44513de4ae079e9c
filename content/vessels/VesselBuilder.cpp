#include "content/vessels/VesselBuilder.h"

#include "content/vessels/VesselDef.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/JoystickToShip.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/core/SimpleMove.h"

namespace Tilefleet::Content {

namespace {
void AddSteering(Engine::GameObject& root, const VesselDef& def) {
    if (def.Steering == "joystick") {
        root.AddComponent<Voral::Core::JoystickToShip>();
    } else if (def.Steering == "keyboard") {
        root.AddComponent<Voral::Core::Utility::SimpleMove>();
    } else if (def.Steering != "none") {
        Engine::Log::Error("Vessel '" + def.Kind + "': unknown steering '" + def.Steering +
                           "'; none is used");
    }
}
}  // namespace

void VesselBuilder::Build(Engine::GameObject& root, const VesselDef& def) {
    root.SetName(def.Name);
    // The body comes first: the ship's movement finds it when the ship is created.
    def.Body.ApplyTo(root.AddComponent<Engine::Rigidbody>());
    auto& ship = root.AddComponent<Voral::Core::Ship>(def.Systems);
    AddSteering(root, def);
    std::string startRaft = def.StartRaft;
    if (!Engine::TemplateLibrary::Has(startRaft)) {
        Engine::Log::Error("Vessel '" + def.Kind + "': no raft template '" + startRaft +
                           "'; Rafts/Raft is used");
        startRaft = "Rafts/Raft";
    }
    Engine::GameObject& raft = Engine::GameObject::Instantiate(
        startRaft, Engine::Vector3(0.0f), Engine::kIdentityRotation, &root.GetTransform());
    raft.SetName("Raft");
    // Listed at once, so that a ship assembled raft by raft before its first frame already counts
    // its first tile as a neighbour.
    ship.Rafts.emplace_back(raft.GetComponent<Voral::Core::Raft>());
}

}  // namespace Tilefleet::Content
