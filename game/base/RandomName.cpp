/*
 * Writes a newly drawn name into the label on each enable.
 */
#include "game/base/RandomName.h"

#include <string>

#include "engine/math/Random.h"
#include "engine/ui/Text.h"

void RandomName::OnEnable() {
    if (_nameText) {
        _nameText->SetText("Player" + std::to_string(Engine::Random::Range(kLowest, kHighest + 1)));
    }
}
