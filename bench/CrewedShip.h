#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {
class Application;
}
namespace Voral::Core {
class Ship;
}
namespace Voral::Units {
class Unit;
}

// A vessel from the game's templates grown to a square of `tiles` raft tiles with `units` more
// infantry aboard, two to a tile, for the benchmarks of ships at work. The tiles after the first are
// plain loose rafts, or the raft templates of `tileTemplates` in turn. The extra crew boards after
// the ship's first frame, when the vessel's own crew is aboard.
class CrewedShip {
public:
    CrewedShip(Engine::Application& app, const std::string& kind, Engine::Vector3 position, int tiles,
               int units, std::vector<std::string> tileTemplates = {});

    // The game's collision rules, steering unlocked and a play area far larger than the ships.
    static void OpenSea();

    Voral::Core::Ship& Get() const { return *_ship; }
    const std::vector<Voral::Units::Unit*>& Units() const { return _units; }
    // The position on the ship of the tile that unit `index` boarded.
    Engine::Vector3 TileOf(std::size_t index) const;

private:
    void Grow(Engine::Vector3 position, int tiles, const std::vector<std::string>& tileTemplates);
    void Board(int units);

    Voral::Core::Ship* _ship = nullptr;
    std::vector<Voral::Units::Unit*> _units;
};
