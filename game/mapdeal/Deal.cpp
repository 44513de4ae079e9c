/*
 * Places the deal's template at the parent's position, unrotated and as its child. A name the
 * library does not have gives null instead of reaching Instantiate.
 */
#include "game/mapdeal/Deal.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace Voral::MapDeal {

Engine::GameObject* Deal::InstantiateObject(Engine::Transform& parent) {
    if (!Engine::TemplateLibrary::Has(DealObjectTemplate)) {
        return nullptr;
    }
    return &Engine::GameObject::Instantiate(DealObjectTemplate, parent.Position(), Engine::kIdentityRotation,
                                            &parent);
}

}  // namespace Voral::MapDeal
