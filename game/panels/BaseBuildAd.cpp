/*
 * Compares the crystal balance with two limits and swaps buttons accordingly. The swap goes one
 * way: nothing here brings a paid button back once the balance recovers.
 */
#include "game/panels/BaseBuildAd.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/balance/BaseBuildResources.h"

namespace Kestrow {

namespace {
void ToVideo(const Engine::Ref<Engine::GameObject>& paid, const Engine::Ref<Engine::Button>& video) {
    if (paid) {
        paid->SetActive(false);
    }
    if (video) {
        video->GetGameObject().SetActive(true);
        video->SetInteractable(true);
    }
}
}  // namespace

void BaseBuildAd::Check() const {
    const int crystals = ::BuildResources::BuildRes();
    Engine::Log::Info(std::to_string(crystals));
    // With limits 50 and 9, a balance of 50 changes nothing, 49 switches the first pair, and 9
    // switches all three.
    if (crystals < FirstLimit) {
        ToVideo(button, adButton);
    }
    if (crystals <= OtherLimit) {
        ToVideo(button2, adButton2);
        ToVideo(button3, adButton3);
    }
}

}  // namespace Kestrow
