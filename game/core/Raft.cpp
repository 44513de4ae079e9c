/*
 * Passes the touches of a raft's sides up to whoever set OnRaftCollide, and hands out deck
 * containers to occupants. Init wires each active side to OnReciveRaftCollision, which filters the
 * touch before calling OnRaftCollide; Init itself leaves that handler alone. Disable and
 * Inactivate put the default handler back and clear _isInit, so a later Init wires the sides
 * afresh.
 */
#include "game/core/Raft.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/IPlacable.h"
#include "game/core/RaftSide.h"

namespace Voral::Core {

Raft::Raft() : OnRaftCollide(&Raft::NotInit) {}

void Raft::NotInit(Raft&, Raft&) {
    Engine::Log::Error("Raft was not init or not set action on collide");
}

// Replaces the whole deck: containers from an earlier call are destroyed, and spans taken from
// Containers() before it dangle.
void Raft::SetContainers(std::span<const Engine::Vector3> offesets) {
    // Made in place: a container is an engine object, neither copied nor moved.
    _containers = std::vector<Container>(offesets.size());
    for (std::size_t i = 0; i < offesets.size(); ++i) {
        _containers[i].Offeset = offesets[i];
    }
}

void Raft::SetContainerAsDefault() {
    // Quarter centres 0.5 from the middle on each axis belong to a tile two units wide.
    constexpr std::array<Engine::Vector3, 4> kQuarters{{
        {-0.5f, 0.0f, 0.5f},
        {0.5f, 0.0f, 0.5f},
        {-0.5f, 0.0f, -0.5f},
        {0.5f, 0.0f, -0.5f},
    }};
    SetContainers(kQuarters);
}

Engine::Vector3 Raft::Position() const {
    return GetTransform().LocalPosition();
}

Engine::Vector3 Raft::WorldPosition() const {
    return GetTransform().Position();
}

// Counted afresh on each call. A deck without containers gives 0, so HasPlace is false while
// HasEnoughPlace(0) is still true.
int Raft::EmptyCount() const {
    int empty = 0;
    for (const Container& container : _containers) {
        empty += container.IsEmpty() ? 1 : 0;
    }
    return empty;
}

bool Raft::HasPlace() const {
    return EmptyCount() > 0;
}

bool Raft::HasEnoughPlace(int requiredContainers) const {
    return EmptyCount() >= requiredContainers;
}

void Raft::Init() {
    if (_isInit) {
        return;
    }
    for (RaftSide* side : _sides) {
        // A side that is switched off must be skipped, because RaftSide::Init would show its
        // object again.
        if (!side->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        side->Init();
        // The lambda holds a bare this, which works because the sides are parts of the tile and do
        // not outlive the raft.
        side->OnConnectingRaft = [this](Engine::Vector3 point, RaftSide& reporter, Raft* otherRaft) {
            OnReciveRaftCollision(point, reporter, otherRaft);
        };
    }
    _isInit = true;
}

// "Cleared" puts the report back where a loose raft has it: a raft that still has live sides
// (Inactivate without reset) then logs a touch instead of failing on an empty callback.
void Raft::Disable() {
    OnRaftCollide = &Raft::NotInit;
    for (RaftSide* side : _sides) {
        side->Disable();
        // RaftSide::Disable hides the effects, so this has to come after it; the other order would
        // leave them hidden.
        side->TurnFX(true);
    }
    _isInit = false;
}

void Raft::Inactivate(bool resetSides) {
    OnRaftCollide = &Raft::NotInit;
    for (RaftSide* side : _sides) {
        if (resetSides) {
            side->Disable();
            // RaftSide::Disable also hides the object, hence the SetActive right after it. The
            // side is then visible again, but its trigger stays off until the next Init.
            side->GetGameObject().SetActive(true);
            side->TurnFX(true);
        } else {
            side->TurnFX(false);
        }
    }
    _isInit = false;
}

RaftSide& Raft::ClosestRaftSide(Engine::Vector3 point) const {
    if (_sides.empty()) {
        throw std::logic_error("Raft '" + GetGameObject().Name() + "' has no sides");
    }
    const Engine::Transform& transform = GetTransform();
    RaftSide* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (RaftSide* side : _sides) {
        // The offset goes to world space through the raft's own transform, so a turned raft is
        // measured correctly. Squared distances rank the same as true ones and need no root.
        const Engine::Vector3 offset = transform.TransformPoint(side->LocalPosition) - point;
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            closest = side;
        }
    }
    return *closest;
}

void Raft::PlaceOnRaft(IPlacable& placable) {
    // Counted, drawn, then walked to: the same choice as picking from a list of the empty ones,
    // without making that list on every move across the deck.
    const auto empty =
        static_cast<int>(std::count_if(_containers.begin(), _containers.end(),
                                       [](const Container& container) { return container.IsEmpty(); }));
    if (empty == 0) {
        throw std::logic_error("You try add placable to full raft");
    }
    int skip = Engine::Random::Range(0, empty);
    for (Container& container : _containers) {
        // The decrement runs only for an empty container, so occupied ones do not use up the
        // count. With a deck of full, empty, empty and skip 1, the first empty one lowers skip to
        // 0 and the second is taken.
        if (container.IsEmpty() && skip-- == 0) {
            container.TryPlaceTo(placable, Position());
            return;
        }
    }
}

void Raft::ActionWithBorderRenderer(const std::function<void(Engine::MeshRenderer*)>& action) const {
    for (const RaftSide* side : _sides) {
        // The pointer is null for a side whose object has no renderer, so the action has to allow
        // for that.
        action(side->SideMeshRenderer);
    }
}

void Raft::ActionWithBorderMesh(const std::function<void(Engine::MeshFilter*)>& action) const {
    for (const RaftSide* side : _sides) {
        action(side->SideMeshFilter);
    }
}

void Raft::OnReciveRaftCollision(Engine::Vector3, RaftSide&, Raft* otherRaft) {
    // Null means that the touched object carries the raft tag but has no Raft component.
    if (otherRaft == nullptr) {
        throw std::logic_error("Other raft is null");
    }
    if (otherRaft == this) {
        return;
    }
    OnRaftCollide(*this, *otherRaft);
}

}  // namespace Voral::Core
