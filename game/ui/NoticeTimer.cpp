/*
 * Each enabling starts a countdown routine that ends by deactivating the object the component sits
 * on.
 */
#include "game/ui/NoticeTimer.h"

#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"

namespace Voral::UI {

void NoticeTimer::OnEnable() {
    StartRoutine(HideLater());
}

Engine::Routine NoticeTimer::HideLater() {
    co_await Engine::WaitForSeconds{seconds};
    GetGameObject().SetActive(false);
}

}  // namespace Voral::UI
