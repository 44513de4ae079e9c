/*
 * Spawns a vessel, joins raft tiles to it one by one, then puts infantry on them. Construction
 * runs one application frame between growing and boarding, so a benchmark starts with that frame
 * already simulated. The ship and units are kept as plain pointers that this class never deletes.
 */
#include "bench/CrewedShip.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/ConnectSystem.h"
#include "game/core/GameLayers.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

using Engine::GameObject;
using Engine::Vector3;
using Voral::Core::Raft;

namespace {
const std::string kLooseRaft = "Rafts/LooseRaft";
}  // namespace

CrewedShip::CrewedShip(Engine::Application& app, const std::string& kind, Vector3 position, int tiles,
                       int units, std::vector<std::string> tileTemplates) {
    _ship = GameObject::Instantiate("Vessels/" + kind, position).GetComponent<Voral::Core::Ship>();
    Grow(position, tiles, tileTemplates);
    app.Frame(Engine::Time::FixedDeltaTime());
    Board(units);
}

void CrewedShip::OpenSea() {
    Voral::Core::GameLayers::ApplyCollisionMatrix();
    Voral::Core::MovementSystem::GlobalLock = false;
    Voral::Core::MovementSystem::AreaSize = 1000.0f;
    Voral::Units::Unit::MaxAreaSize = 1000.0f;
}

void CrewedShip::Grow(Vector3 position, int tiles, const std::vector<std::string>& tileTemplates) {
    // Rounded up so that every tile fits: 50 tiles give 8 columns, and the seventh row holds the
    // last 2.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(tiles))));
    std::vector<Raft*> grown{_ship->Rafts[0].Get()};
    auto& connect = _ship->GetSystem<Voral::Core::ConnectSystem>();
    for (int index = 1; index < tiles; ++index) {
        const Vector3 cell = position + Vector3(2.0f * static_cast<float>(index % columns), 0.0f,
                                                2.0f * static_cast<float>(index / columns));
        // Tile 0 is the vessel's own raft, so index 1 takes the first template.
        const std::string& tile =
            tileTemplates.empty() ? kLooseRaft
                                  : tileTemplates[static_cast<std::size_t>(index - 1) % tileTemplates.size()];
        Raft& loose = *GameObject::Instantiate(tile, cell).GetComponent<Raft>();
        // Joins the tile to its left or, at a row's start, the one a row back: with 8 columns, 9
        // joins 8 and 8 joins 0.
        Raft& neighbour = *grown[static_cast<std::size_t>(index % columns > 0 ? index - 1 : index - columns)];
        connect.RaftConnect(neighbour, loose);
        loose.Init();
        grown.push_back(&loose);
    }
}

void CrewedShip::Board(int units) {
    auto& crew = _ship->GetSystem<Voral::Units::UnitSystem>();
    for (int i = 0; i < units; ++i) {
        // The ship needs a raft for every two units, as the index is not checked.
        Raft& raft = *_ship->Rafts[static_cast<std::size_t>(i / 2)];
        auto& unit = *GameObject::Instantiate("Units/Infantry", raft.WorldPosition())
                          .GetComponent<Voral::Units::Unit>();
        unit.TryConnectTo(crew, raft, false);
        _units.push_back(&unit);
    }
}

Vector3 CrewedShip::TileOf(std::size_t index) const {
    // Must match the pairing in Board: units 6 and 7 give raft 3.
    return _ship->Rafts[index / 2]->Position();
}
