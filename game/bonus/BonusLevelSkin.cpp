/*
 * Checks the slot against the renderer's material count before asking for a colour, since mat is a
 * public field that can hold any number.
 */
#include "game/bonus/BonusLevelSkin.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "game/skins/SkinCollector.h"

void BonusLevelSkin::Start() {
    if (!renderer || mat < 0 || mat >= renderer->MaterialCount()) {
        return;
    }
    if (std::shared_ptr<Engine::Material> color =
            Voral::Skins::SkinCollector::GetColor(Engine::Prefs::GetInt(kActiveSkinKey))) {
        renderer->SetMaterialAt(mat, std::move(color));
    }
}
