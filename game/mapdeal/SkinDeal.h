#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/mapdeal/DealWithUI.h"

namespace Voral::Skins {
class SkinShopManager;
}

namespace Voral::MapDeal {

// A deal that floats one locked skin of a shop and gives it for a video through the shop. With
// nothing locked it places nothing and is not drawn again.
class SkinDeal : public DealWithUI {
public:
    int _id = 0;

    Engine::GameObject* InstantiateObject(Engine::Transform& parent) override;
    void OnClick() override;

protected:
    virtual Skins::SkinShopManager* Shop() const = 0;
    // Shows skin `_id` on the placed object's second child.
    virtual void Dress(Engine::GameObject& shown) const = 0;

private:
    // The game goes on; the float and its offer go.
    void Close();

    std::vector<int> _locked;
};

}  // namespace Voral::MapDeal
