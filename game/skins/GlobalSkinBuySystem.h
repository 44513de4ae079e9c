#pragma once
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Voral::Skins {

// Counts the skins obtained in this scene through a video or a daily hat or mesh, and decides
// whether a battle starts at once or after the gift pop-up.
class GlobalSkinBuySystem : public Engine::Component {
public:
    static inline Engine::Event<> OnSkinBuy;
    Engine::Event<> OnPopUpCall;
    Engine::Event<> OnStartBattle;

    int SkinsBought() const { return _skinBuyed; }

    // The pop-up before the first battles of a level past the first, until a skin was obtained.
    void PreBattleCheck();
    void BattleCall();

    void Awake() override;
    void OnDestroy() override;

private:
    void Count() { ++_skinBuyed; }

    int _skinBuyed = 0;
};

}  // namespace Voral::Skins
