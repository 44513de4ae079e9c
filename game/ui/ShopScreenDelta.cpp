/*
 * Turns the player's saved level into a row and the row into a vertical offset of the content,
 * using the content's height at the time of the call.
 */
#include "game/ui/ShopScreenDelta.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"

namespace Voral::UI {

namespace {
constexpr int kStandartRow = 5;
constexpr int kFirstLevelsEnd = 6;
}  // namespace

void ShopScreenDelta::SetPos(int position) {
    if (!_content) {
        return;
    }
    const int row = std::clamp(position, 0, kLastRow);
    const float height = _content->Size().y;
    // At height 1100, row 5 gives 1100 * 6 / 11 = 600; row 11 gives 0.
    _content->GetTransform().SetLocalPosition(
        {0.0f, height * static_cast<float>(kLastRow - row) / static_cast<float>(kLastRow), 0.0f});
}

void ShopScreenDelta::StandartView() {
    const int level = Engine::Prefs::GetInt("Level");
    SetPos(level < kFirstLevelsEnd ? kStandartRow : level);
}

}  // namespace Voral::UI
