#pragma once
#include <utility>
#include <vector>

#include "game/support/IGPopUpPreset.h"
#include "game/support/PresetType.h"

namespace InGamePopUps {

// The library of note presets: a default one and one per kind of note.
class IGPopUpPresets {
public:
    static constexpr const char* kNoAssociation =
        "There is no associations with this popup type in the library SO!";

    IGPopUpPreset _defaultPopUpPreset;
    std::vector<std::pair<PresetType, IGPopUpPreset>> _presetAssociations;

    const IGPopUpPreset& Default() const { return _defaultPopUpPreset; }
    // The first preset associated with `type`; throws when there is none.
    const IGPopUpPreset& GetPreset(PresetType type) const;
};

}  // namespace InGamePopUps
