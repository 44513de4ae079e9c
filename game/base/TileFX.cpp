/*
 * Ties the corner objects to the component's enabled state: enabling activates them, disabling
 * deactivates them, and references that no longer resolve are skipped.
 */
#include "game/base/TileFX.h"

#include "engine/scene/GameObject.h"

void TileFX::OnEnable() {
    ShowCorners(true);
}

void TileFX::OnDisable() {
    ShowCorners(false);
}

void TileFX::ShowCorners(bool shown) {
    for (const Engine::Ref<Engine::GameObject>& corner : CornerFXes) {
        if (Engine::GameObject* live = corner.Get()) {
            live->SetActive(shown);
        }
    }
}
