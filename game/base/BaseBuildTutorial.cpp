/*
 * Plays one tutorial step: Start hides it if its own saved key is already set and notes the
 * arrow's resting height, Update animates it and waits for the tap, and Finish saves the key
 * before handing over to the next step.
 */
#include "game/base/BaseBuildTutorial.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void BaseBuildTutorial::Start() {
    if (Engine::Prefs::GetInt(KeyOf(stage), 0) == 1) {
        GetGameObject().SetActive(false);
    }
    if (arrow != nullptr) {
        y = arrow->LocalPosition().y;
    }
}

void BaseBuildTutorial::Finish() {
    Engine::Prefs::SetInt(KeyOf(stage), 1);
    if (NextStage) {
        NextStage->SetActive(true);
    }
    GetGameObject().SetActive(false);
}

void BaseBuildTutorial::Update() {
    const bool tapped =
        Engine::Input::GetMouseButtonDown(0) ||
        (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began);
    if (tapped && stage != kActionStep) {
        Finish();
        return;
    }
    t += Engine::Time::DeltaTime();
    // The alpha grows with time, 0.3 after one second and close to 0.6 at the end, then stays
    // where it was left.
    if (t <= kDarkenSeconds && blackbg) {
        blackbg->SetColor({a.r, a.g, a.b, 0.3f * t});
    }
    if (arrow != nullptr) {
        arrow->SetLocalPosition({0.0f, y + deltay * std::sin(4.0f * t), 0.0f});
    }
}

void BaseBuildTutorial::DropUpgradeTutorial() {
    Finish();
}
