#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/skins/SkinButtonData.h"
#include "game/skins/SkinShopManager.h"

namespace Engine {
class Button;
}
namespace Voral::UI {
class StartScreen;
}

namespace Voral::Skins {

// The hat shop: a locked hat is unlocked by a rewarded video, the crown only comes with the VIP
// state (no ads, or the debug mode). Wearing a hat stores it and repaints the start screen's ship.
class HatUnitSkinManager : public SkinShopManager {
public:
    static constexpr int CROWN_ID = 7;
    static constexpr const char* kPlacement = "upgrade_dj_mfzs";

    bool DebugMode = false;
    Engine::Ref<UI::StartScreen> _menu;
    Engine::Ref<Engine::Button> BackButton;
    // Index = hat id.
    std::vector<SkinButtonData> Buttons;

    bool VIP_Status() const;
    static bool IsPlayerUseVipHat();

    // The first hat unlocked, the locks shown, and the stored hat worn: a stored hat that is locked
    // (or from another build) gives way to hat 0 without a video.
    void Start() override;
    void UpdateStatus() const;
    void UseHat(int id);
    void SetSkin(int id);
    void TryBuyCrown();
    // A random hat other than none and the crown, unlocked and worn.
    void DayUseHat();

    bool TrySetSkin(int id) override;
    void GetLockedSkinsNonAlloc(std::vector<int>& list) const override;
    void GetUnlockedSkinsNonAlloc(std::vector<int>& list) const override;

private:
    bool Has(int id) const { return id >= 0 && id < static_cast<int>(Buttons.size()); }
    bool Wearable(int id) const;
    void HatForVideo(int id);
};

}  // namespace Voral::Skins
