/*
 * Draws the hint's line once in Start and moves the hand along it in Update. A single timer
 * running from 0 to 1 each second drives both the texture scroll and the hand, so they start over
 * together.
 */
#include "game/base/BaseBuildTutorialMerge.h"

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void BaseBuildTutorialMerge::Start() {
    if (!target) {
        return;
    }
    const Engine::Vector3 own = GetTransform().Position();
    Engine::Vector3 end = target->GetTransform().Position();
    // The line stops short of the target so the hand lands on it, not through it.
    const Engine::Vector3 back = own - end;
    // Two buildings on the same spot give no direction to look in or to normalize, so the end is
    // then left as it is. With the target 4 units away the line ends at 3.5.
    if (glm::length(back) >= 0.00001f) {
        GetTransform().LookAt(end);
        end += glm::normalize(back) * 0.5f;
    }
    if (_LineRenderer) {
        _LineRenderer->SetPositionCount(2);
        _LineRenderer->SetPosition(0, own);
        _LineRenderer->SetPosition(1, end);
        linemat = _LineRenderer->MaterialInstance();
    }
    if (hand) {
        hand->GetTransform().SetLocalRotation(Engine::kIdentityRotation);
    }
}

void BaseBuildTutorialMerge::Update() {
    t += Engine::Time::DeltaTime();
    if (linemat) {
        linemat->SetMainTextureOffset({-t, 0.0f});
    }
    if (t >= 1.0f) {
        t = 0.0f;
        if (linemat) {
            linemat->SetMainTextureOffset({0.0f, 0.0f});
        }
    }
    if (hand && target) {
        hand->GetTransform().SetPosition(
            Engine::Mathf::Lerp(GetTransform().Position(), target->GetTransform().Position(), t));
    }
}
