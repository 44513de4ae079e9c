#pragma once
#include "game/battle/ShieldLine.h"

// The shield beam as scenes outside the boss module name it: the same beam, drawn once.
class ShieldLine : public Voral::BossModule::ShieldLine {};
