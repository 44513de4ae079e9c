/*
 * Draws a three-point beam between two objects, once at start, so later movement of either does
 * not redraw it.
 */
#include "game/battle/ShieldLine.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace Voral::BossModule {

void ShieldLine::Start() {
    DrawBeam(lineRenderer.Get(), GetTransform(), Target.Get());
}

void ShieldLine::DrawBeam(Engine::LineRenderer* line, const Engine::Transform& source,
                          const Engine::GameObject* target) {
    if (line == nullptr || target == nullptr) {
        return;
    }
    const Engine::Vector3 start = source.Position() + Engine::Vector3(0.0f, kRise, 0.0f);
    const Engine::Vector3 end = target->GetTransform().Position();
    line->SetPositionCount(3);
    line->SetPosition(0, start);
    // From a source at the origin to a target at (4, 1, 0) the points are (0, 3, 0), (2, 2, 0) and
    // (4, 1, 0).
    line->SetPosition(1, (start + end) * 0.5f);
    line->SetPosition(2, end);
}

}  // namespace Voral::BossModule
