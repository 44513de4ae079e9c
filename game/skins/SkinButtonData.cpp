/*
 * Reads and writes a hat's unlock flag directly in the save file, holding no copy. The key depends
 * on the button object's name, so renaming that object orphans the stored flag. A hat without an
 * entry counts as locked.
 */
#include "game/skins/SkinButtonData.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/skins/SkinPrefs.h"

namespace Voral::Skins {

std::string SkinButtonData::Key() const {
    return std::string(SkinPrefs::kHatUnlocked) + (MainButton ? MainButton->GetGameObject().Name() : "");
}

bool SkinButtonData::IsUnlocked() const {
    return Engine::SaveFile::Load<bool>(Key(), false);
}

void SkinButtonData::SetIsUnlocked(bool unlocked) const {
    Engine::SaveFile::Save<bool>(Key(), unlocked);
}

}  // namespace Voral::Skins
