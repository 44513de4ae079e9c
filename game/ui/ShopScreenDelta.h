#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Voral::UI {

// Scrolls the shop list so that the row of a level (0 to 11) is in view.
class ShopScreenDelta : public Engine::Component {
public:
    static constexpr int kLastRow = 11;

    Engine::Ref<Engine::RectTransform> _content;
    int _position = 0;

    // Row `position`, kept within 0 to 11: the content is raised by its height times
    // (11 - row) / 11.
    void SetPos(int position);
    void SetPositionViaButton() { SetPos(_position); }
    // Row 5 for the first levels, then the player's level.
    void StandartView();
};

}  // namespace Voral::UI
