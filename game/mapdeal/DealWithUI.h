#pragma once
#include "engine/core/Ref.h"
#include "game/mapdeal/Deal.h"

namespace Engine {
class Button;
}

namespace Voral::MapDeal {

// A deal with an offer button over the object the player touched. Tapping it asks for a rewarded
// video: the game stands still while the video plays, and moves again when the video closes, or at
// once when no video is shown.
class DealWithUI : public Deal {
public:
    // Carries a UITransform that keeps it over the touched object.
    Engine::Ref<Engine::GameObject> _uiObject;
    Engine::Ref<Engine::Button> _uiButton;

    void Awake() override;
    virtual void OnActivate(MapDealObject& triggeredObject);
    virtual void OnClick() = 0;

protected:
    void HideOffer() const;
    // Stops the game for the video.
    static void Pause();
    // The game goes on.
    static void Resume();
};

}  // namespace Voral::MapDeal
