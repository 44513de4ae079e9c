/*
 * Writes the caption once, when the component starts; a level stored later does not change it, and
 * 1 is shown while none is stored.
 */
#include "game/ui/LevelDisplayer.h"

#include <string>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/ui/ScoreMenu.h"

namespace Voral::UI {

void LevelDisplayer::Start() {
    if (auto* text = GetComponent<Engine::Text>()) {
        text->SetText("关卡" + std::to_string(Engine::Prefs::GetInt(ScoreMenu::kLevelsVauleKey, 1)));
    }
}

}  // namespace Voral::UI
