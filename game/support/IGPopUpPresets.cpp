/*
 * Scans the associations in order and throws std::logic_error for an unlisted type instead of
 * falling back to the default preset.
 */
#include "game/support/IGPopUpPresets.h"

#include <stdexcept>

namespace InGamePopUps {

const IGPopUpPreset& IGPopUpPresets::GetPreset(PresetType type) const {
    for (const auto& [associated, preset] : _presetAssociations) {
        if (associated == type) {
            return preset;
        }
    }
    throw std::logic_error(kNoAssociation);
}

}  // namespace InGamePopUps
