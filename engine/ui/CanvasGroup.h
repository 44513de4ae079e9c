#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// Fades, locks or lets pointer presses through a whole widget subtree: its alpha multiplies the
// opacity of every graphic on its object and below; `interactable` false makes every widget there
// ignore the player; `blocksRaycasts` false makes the subtree invisible to presses, which then reach
// whatever lies beneath. Groups nest (alphas multiply, any false wins) unless a group ignores its
// parents. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    // Kept within [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // What the groups on `object` and above it make of it.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

private:
    template <class Visit>
    static void ForEachGroup(const GameObject& object, Visit visit);

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
