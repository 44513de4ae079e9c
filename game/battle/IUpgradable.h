#pragma once
#include "game/core/IUpgradable.h"

namespace Voral::Upgrades {

// Health and damage with their modifiers; the ship core declares it so that its systems can name it.
using IUpgradable = Core::IUpgradable;

}  // namespace Voral::Upgrades
