#include "game/bonus/BonusLevelSkin.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"

void BonusLevelSkin::Start() {
    if (!ColorOf || !renderer || mat < 0 || mat >= renderer->MaterialCount()) {
        return;
    }
    if (std::shared_ptr<Engine::Material> color = ColorOf(Engine::Prefs::GetInt(kActiveSkinKey))) {
        renderer->SetMaterialAt(mat, std::move(color));
    }
}
