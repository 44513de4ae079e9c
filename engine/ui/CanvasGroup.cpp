/*
 * Works out what the enabled groups on an object and its ancestors add up to. The three queries
 * share one walk up the parent chain, ForEachGroup, and start from the value that holds when no
 * group is found: alpha 1, interactable, blocking.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

template <class Visit>
void CanvasGroup::ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                visit(*group);
                // Only noted here, so that the other groups on the same object still count; the
                // walk ends before the parent is reached.
                stop = stop || group->_ignoreParentGroups;
            }
        }
        if (stop) {
            return;
        }
    }
}

float CanvasGroup::AlphaFor(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group._alpha; });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { interactable = interactable && group._interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group._blocksRaycasts; });
    return blocks;
}

}  // namespace Engine
