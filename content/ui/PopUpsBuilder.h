#pragma once

namespace Engine {
class GameObject;
}
namespace InGamePopUps {
class IGPopUps;
class IGPopUpPresets;
}  // namespace InGamePopUps

namespace Tilefleet::Content {

// The scene's floating notes: the presets of data/popups.json, the note template (an icon beside a
// text) and the pop-up system with its pool under `canvas`.
class PopUpsBuilder {
public:
    PopUpsBuilder() = delete;

    static InGamePopUps::IGPopUpPresets AuthoredPresets();
    static InGamePopUps::IGPopUps& Build(Engine::GameObject& canvas);
};

}  // namespace Tilefleet::Content
