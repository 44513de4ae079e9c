#pragma once
#include "content/scenes/SandboxDef.h"
#include "content/scenes/SandboxScene.h"
#include "game/units/Unit.h"
#include "tests/core/ShipKit.h"

namespace Tests {

// A ship world for the sandbox sea, with the units' play area put back after the test.
class SandboxWorld : public ShipWorld {
protected:
    SandboxWorld() : _maxAreaSize(Voral::Units::Unit::MaxAreaSize) {}
    ~SandboxWorld() override { Voral::Units::Unit::MaxAreaSize = _maxAreaSize; }

    // A small sea: a few of everything in narrow rings, one enemy far out.
    static Tilefleet::Content::SandboxDef SmallSea() {
        Tilefleet::Content::SandboxDef def;
        def.LooseRafts = {3, 6.0f, 10.0f};
        def.Swimmers = {2, 6.0f, 10.0f};
        def.Chests = {2, 8.0f, 12.0f};
        def.Barrels = {1, 8.0f, 12.0f};
        def.Enemies = {1, 24.0f, 28.0f};
        return def;
    }

private:
    float _maxAreaSize;
};

}  // namespace Tests
