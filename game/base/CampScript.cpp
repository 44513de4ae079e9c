/*
 * Produces units on a timer, draws the progress as an arc and hands the units to the base's bar on
 * a tap. Every change of the count goes through SetUnitCount, which keeps the label, the full mark
 * and the stored list in step.
 */
#include "game/base/CampScript.h"

#include <algorithm>
#include <string>

#include "engine/render/ArcRing.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/base/BuildControl.h"
#include "game/base/CameraSwipeMove.h"
#include "game/publisher/TumoSDKManager.h"

int CampScript::TimeToSpawn() const {
    // Whole-number division: 5 per minute gives 12 seconds, 7 gives 8. The lower bound keeps rates
    // above 60 from yielding 0, which Update reads as no production.
    return UnitPerMinute > 0 ? std::max(60 / UnitPerMinute, 1) : 0;
}

int CampScript::Interval() const {
    const int interval = TimeToSpawn();
    const Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    if (bridge != nullptr && bridge->GetStar) {
        return std::max(interval / 2, 1);
    }
    return interval;
}

void CampScript::SetUnitCount(int value) {
    _unitCount = std::clamp(value, 0, UnitCap());
    if (_textUnitCount) {
        _textUnitCount->SetText(std::to_string(_unitCount));
    }
    if (_unitMaxGM) {
        // At a rate of 5 the mark appears at 25 units.
        _unitMaxGM->SetActive(_unitCount == UnitCap());
    }
    BuildControl::StoreCampUnitCount(Index, _unitCount);
}

void CampScript::SetArc(float arcFill) {
    if (!_fillMaterial) {
        return;
    }
    // The arc is the part still to go: a fill of 0.25 gives 270 degrees, 1 gives 0, and a negative
    // fill gives the whole ring.
    const float arc = arcFill < 0.0f ? 360.0f : 360.0f - std::min(arcFill, 1.0f) * 360.0f;
    _fillMaterial->SetFloat(Engine::ArcRing::kArcProperty, arc);
}

void CampScript::Start() {
    if (_fillRenderer) {
        _fillMaterial = _fillRenderer->FillMaterial();
    }
    SetUnitCount(_unitCount);
}

void CampScript::Update() {
    Upgradeable::Update();
    const int interval = Interval();
    if (interval == 0) {
        SetArc(-1.0f);
        return;
    }
    const auto seconds = static_cast<float>(interval);
    if (_timeToUnit >= seconds) {
        // In a full camp the clamp absorbs the extra unit, while the timer goes on cycling.
        SetUnitCount(_unitCount + 1);
        _timeToUnit = 0.0f;
    }
    SetArc(_timeToUnit / seconds);
    _timeToUnit += Engine::Time::DeltaTime();
}

void CampScript::OnWorldPointerUp(const Engine::WorldPointerEvent& event) {
    if (!event.releasedOver || IsDragged() || CameraSwipeMove::IsMove || !BuildControl::CanBuild ||
        _unitCount <= 0) {
        return;
    }
    BuildControl::SetFxPosition(GetTransform().Position());
    const int units = _unitCount;
    // The stored count is emptied before the bar grows, so the same units are not on record twice
    // when a full bar calls the fight.
    BuildControl::StoreCampUnitCount(Index, 0);
    BuildControl::Instance->SetUnitCount(BuildControl::Instance->UnitCount() + units);
    SetUnitCount(0);
}
