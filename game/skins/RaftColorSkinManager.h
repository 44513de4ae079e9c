#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/skins/Skin.h"

namespace Voral::UI {
class StartScreen;
}

namespace Voral::Skins {

// The raft colour buttons of the start screen: refreshed every time the screen shows; a locked
// colour is unlocked by a rewarded video, and the chosen one is stored and painted on the start
// screen's ship (its rafts and units, and every raft it bolts on later).
class RaftColorSkinManager : public Engine::Component {
public:
    static constexpr const char* kPlacement = "unlock_skin_ads";

    // Index = colour id.
    std::vector<Skin> Skins;
    Engine::Ref<UI::StartScreen> _menu;

    void OnEnable() override;
    void Refresh() const;
    void ChangeSkin(int i);
    // A random colour other than the first, unlocked and made active.
    void DayilyGetSiki();
    bool GetSkin(int i) const;

private:
    int Count() const { return static_cast<int>(Skins.size()); }
    void Activate(int i);
};

}  // namespace Voral::Skins
