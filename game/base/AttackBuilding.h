#pragma once
#include "game/base/Upgradeable.h"

// A turret: its power counts as units the base's bar keeps after every fight.
class AttackBuilding : public Upgradeable {
public:
    int Power = 1;

    int Points() const override { return Power; }
    bool IsCamp() const override { return false; }
};
