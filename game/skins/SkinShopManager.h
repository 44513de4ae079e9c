#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Voral::Skins {

// A shop of skins that the map deals offer from: set a skin (by video when it is locked), and the
// ids of the locked and the unlocked skins.
class SkinShopManager : public Engine::Component {
public:
    virtual bool TrySetSkin(int id) = 0;
    // Append, in ascending order.
    virtual void GetLockedSkinsNonAlloc(std::vector<int>& list) const = 0;
    virtual void GetUnlockedSkinsNonAlloc(std::vector<int>& list) const = 0;

    // A rewarded video asked for by this shop is being shown and has not paid yet.
    bool IsWaitingVideo() const { return _waitingVideo; }

protected:
    bool _waitingVideo = false;
};

}  // namespace Voral::Skins
