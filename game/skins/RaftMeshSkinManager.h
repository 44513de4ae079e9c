#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/skins/Skin.h"
#include "game/skins/SkinShopManager.h"
#include "game/skins/SkinsInfo.h"

namespace Voral::UI {
class StartScreen;
}

namespace Voral::Skins {

// The raft mesh shop: a locked deck shape is unlocked by a rewarded video; the active one is
// stored and shown on the start screen's ship.
class RaftMeshSkinManager : public SkinShopManager {
public:
    static constexpr const char* kPlacement = "unlock_skin_ads";

    SkinsInfo RaftMeshSkinInfo;
    // Index = mesh id.
    std::vector<Skin> _skinHolders;
    Engine::Ref<UI::StartScreen> _menu;

    void Start() override;
    void ChangeSkin(int i);
    // A random mesh other than the default, unlocked and made active.
    void DayChangeSkin();

    bool TrySetSkin(int id) override;
    void GetLockedSkinsNonAlloc(std::vector<int>& list) const override;
    void GetUnlockedSkinsNonAlloc(std::vector<int>& list) const override;

private:
    int Count() const { return static_cast<int>(_skinHolders.size()); }
    void Refresh() const;
    // Stores mesh i as active, marks it and dresses the start screen's ship in it.
    void Activate(int i);
    void UnlockForVideo(int i);
};

}  // namespace Voral::Skins
