/*
 * Finds the widgets under a point and turns touches or the mouse into pointer calls on
 * selectables. Update feeds PointerDown, PointerMove and PointerUp, which share one entry in
 * _pointers for each id held down. ReceiverAt picks who takes a press, from the topmost hit and
 * its ancestors. Handlers may destroy widgets or change the pointer list, so widgets are held
 * through Ref and tested again after a call, and entries are looked up afresh.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Shares the id space of the finger ids, so it must differ from each of them.
constexpr int kMousePointer = -1;

std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool IsWidget(const GameObject& object) {
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->Enabled() && graphic->RaycastTarget()) {
            return true;
        }
    }
    for (const Selectable* selectable : object.GetComponents<Selectable>()) {
        if (selectable->Enabled()) {
            return true;
        }
    }
    return false;
}

// Carries the canvas groups' answer down the recursion, so that no object has to climb to its
// ancestors. A group that ignores its parents starts afresh: its own flag replaces what came from
// above.
bool Blocks(const GameObject& object, bool parentBlocks) {
    bool blocks = parentBlocks;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled()) {
            blocks =
                group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
        }
    }
    return blocks;
}

// Collects hits in drawing order: parents before children, earlier siblings before later ones.
void CollectHits(GameObject& object, Vector2 point, bool parentBlocks, std::vector<GameObject*>& hits) {
    // Leaving here drops the whole subtree, not just this object.
    if (!object.ActiveInHierarchy() || RectMask::Hides(object, point)) {
        return;
    }
    const bool blocks = Blocks(object, parentBlocks);
    if (blocks && IsWidget(object)) {
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect != nullptr && rect->ContainsScreenPoint(point)) {
            hits.push_back(&object);
        }
    }
    // Children are visited even when this object does not block, since a group further down may
    // ignore its parents and take presses again. They are also tried when the point is outside
    // this object's rectangle, as a child may stick out of it.
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectHits(object.GetChild(i), point, blocks, hits);
    }
}

// The nearest selectable on or above `hit` that follows drags, when `receiver` does not.
Selectable* DraggerFor(GameObject* hit, const Selectable* receiver) {
    // A receiver that follows drags itself needs no second party, so the press stays with it
    // alone.
    if (hit == nullptr || (receiver != nullptr && receiver->TakesDrag())) {
        return nullptr;
    }
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        for (Selectable* selectable : object->GetComponents<Selectable>()) {
            if (selectable != receiver && selectable->Enabled() && selectable->TakesDrag()) {
                // The nearest candidate decides: if it is not interactable, the search ends with
                // null instead of trying one further up.
                return selectable->IsInteractable() ? selectable : nullptr;
            }
        }
    }
    return nullptr;
}

// Looks only at whether a selectable is enabled, not whether it is interactable. A locked button
// thus ends the search, and ReceiverAt turns it into null instead of passing the press to a
// selectable above it.
Selectable* HandlerOf(GameObject& hit) {
    for (GameObject* object = &hit; object != nullptr; object = object->Parent()) {
        for (Selectable* selectable : object->GetComponents<Selectable>()) {
            if (selectable->Enabled()) {
                return selectable;
            }
        }
    }
    return nullptr;
}
}  // namespace

EventSystem::~EventSystem() {
    Unlist();
}

EventSystem* EventSystem::Current() {
    // Systems are listed in enabling order, so when the last one is disabled the one enabled
    // before it becomes current again.
    return Registry().empty() ? nullptr : Registry().back();
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
}

void EventSystem::OnDisable() {
    // Widgets still held get their OnPointerUp, as a canceled release without a click, before the
    // system leaves the list.
    ReleaseAll();
    Unlist();
}

void EventSystem::Unlist() {
    std::erase(Registry(), this);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<GameObject*> hits;
    for (Canvas* canvas : Canvas::AllEnabled()) {
        CollectHits(canvas->GetGameObject(), screenPoint, true, hits);
    }
    // Hits were gathered in drawing order, lowest first; reversed, the topmost is at the front,
    // where RaycastTopmost takes it.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    const std::vector<GameObject*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Selectable* EventSystem::ReceiverAt(Vector2 screenPoint) {
    GameObject* hit = RaycastTopmost(screenPoint);
    if (hit == nullptr) {
        return nullptr;
    }
    Selectable* handler = HandlerOf(*hit);
    return handler != nullptr && handler->IsInteractable() ? handler : nullptr;
}

Selectable* EventSystem::Click(Vector2 screenPoint) {
    Selectable* receiver = ReceiverAt(screenPoint);
    if (receiver == nullptr) {
        return nullptr;
    }
    // Each handler may destroy the receiver, so this Ref is tested before every further use of the
    // raw pointer. If the widget is gone by the end, the result is null.
    const Ref<Selectable> alive(receiver);
    const PointerEvent press{kMousePointer, screenPoint, Vector2(0.0f), screenPoint};
    receiver->OnPointerDown(press);
    if (alive) {
        receiver->OnPointerUp(press);
    }
    // The press or release may have locked the widget, so its state is asked again before the
    // click.
    if (alive && receiver->IsInteractable()) {
        receiver->OnPointerClick(press);
    }
    return alive.Get();
}

bool EventSystem::IsPointerOverGameObject() {
    if (RaycastTopmost(Input::MousePosition()) != nullptr) {
        return true;
    }
    const std::vector<Touch>& touches = Input::Touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return RaycastTopmost(touch.position) != nullptr; });
}

EventSystem::Pointer* EventSystem::FindPointer(int id) {
    const auto found =
        std::find_if(_pointers.begin(), _pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return found == _pointers.end() ? nullptr : &*found;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    // A second down for an id still held first cancels the old press, which keeps the ids in
    // _pointers unique.
    if (FindPointer(pointerId) != nullptr) {
        PointerUp(pointerId, position, true);
    }
    Selectable* receiver = ReceiverAt(position);
    Selectable* dragger = DraggerFor(RaycastTopmost(position), receiver);
    // Recorded before the handlers run, so that one which disables this system still has its press
    // released by ReleaseAll.
    _pointers.push_back(
        Pointer{pointerId, Ref<Selectable>(receiver), Ref<Selectable>(dragger), position, position});
    const PointerEvent press{pointerId, position, Vector2(0.0f), position};
    // Taken before the receiver's handler runs, because that handler may destroy the dragger.
    const Ref<Selectable> draggerAlive(dragger);
    if (receiver != nullptr) {
        receiver->OnPointerDown(press);
    }
    if (draggerAlive) {
        dragger->OnPointerDown(press);
    }
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    Pointer* pointer = FindPointer(pointerId);
    if (pointer == nullptr) {
        return;
    }
    // The delta is taken against the previous position, so the event must be built before that
    // position is overwritten.
    const PointerEvent drag{pointerId, position, position - pointer->position, pointer->pressPosition};
    pointer->position = position;
    // Measured from the press, not from the last move. For a press at (100, 100), a move to (106,
    // 108) is exactly 10 away and changes nothing, while (107, 108) is about 10.6 away and hands
    // the drag over.
    if (pointer->dragger && glm::length(position - pointer->pressPosition) > kDragThreshold) {
        // The dragger moves into the target slot and leaves its own empty, so the handover happens
        // once per press. The former target gets its release here and can no longer be clicked by
        // this pointer.
        const Ref<Selectable> calledOff =
            std::exchange(pointer->target, std::exchange(pointer->dragger, nullptr));
        if (calledOff) {
            calledOff->OnPointerUp(drag);
        }
        // The handler may have added or removed entries, which can leave the old address invalid.
        pointer = FindPointer(pointerId);
        if (pointer == nullptr) {
            return;
        }
    }
    // Below the threshold this is still the widget that took the press, so it sees the small
    // moves; after a handover it is the dragger, starting with this same move.
    if (Selectable* target = pointer->target.Get()) {
        target->OnDrag(drag);
    }
}

void EventSystem::PointerUp(int pointerId, Vector2 position, bool canceled) {
    Pointer* pointer = FindPointer(pointerId);
    if (pointer == nullptr) {
        return;
    }
    // Copied out because the entry is erased before the handlers are called.
    const Ref<Selectable> target = pointer->target;
    const Ref<Selectable> dragger = pointer->dragger;
    const PointerEvent release{pointerId, position, position - pointer->position, pointer->pressPosition};
    // Erased first, so that a handler that ends up in PointerUp or ReleaseAll does not release the
    // same press twice.
    std::erase_if(_pointers, [pointerId](const Pointer& p) { return p.id == pointerId; });
    if (dragger) {
        dragger->OnPointerUp(release);
    }
    if (!target) {
        return;
    }
    target->OnPointerUp(release);
    // A click needs the release over the widget that took the press, and that widget still willing.
    if (!canceled && target && ReceiverAt(position) == target.Get()) {
        target->OnPointerClick(release);
    }
}

// PointerUp erases the entry before calling any handler, which is what moves this loop on. The id
// and position are passed by value and so outlive the entry.
void EventSystem::ReleaseAll() {
    while (!_pointers.empty()) {
        const Pointer& pointer = _pointers.back();
        PointerUp(pointer.id, pointer.position, true);
    }
}

void EventSystem::Update() {
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                PointerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                PointerUp(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    // The mouse is read only in frames without touches, so a finger is not also handled as a mouse
    // press.
    if (Input::TouchCount() == 0) {
        FeedMouse();
    }
}

void EventSystem::FeedMouse() {
    const Vector2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        PointerDown(kMousePointer, mouse);
    } else if (Input::GetMouseButton(0) && mouse != _lastMouse) {
        PointerMove(kMousePointer, mouse);
    }
    // Tested on its own, not as another branch of the chain above: a button pressed and released
    // within one frame needs both calls.
    if (Input::GetMouseButtonUp(0)) {
        PointerUp(kMousePointer, mouse);
    }
    _lastMouse = mouse;
}

}  // namespace Engine
