#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/support/IGPopUpPresets.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace InGamePopUps {

class IGPopUpSample;

// The scene's floating notes ("+ 1" with an icon over a raft, a swimmer, a chest): a pool of notes
// made once under the display canvas, handed out in turn, each shown with a preset's motion.
// One per scene; it registers itself when it is created.
class IGPopUps : public Engine::Component {
public:
    static constexpr const char* kSecondInstance =
        "There are two popup systems in this scene! Shold be only one.";
    static constexpr const char* kNoInstanceOnShow = "Null singltone! There is no popup system in the scene!";
    static constexpr const char* kNoInstanceInScene = "There is no popup system in this scene, add one!";

    // `popUpSample` builds one note: a root with an IGPopUpSample whose widgets are set.
    IGPopUps(IGPopUpPresets presetsLibrary, Engine::Template popUpSample);

    // While set nothing is shown.
    bool disable = false;
    int _poolSize = 10;
    // A busy note is not reused: a new one joins the pool instead.
    bool _expandPoolOnOwerflow = false;
    // The notes are placed in screen pixels; else they follow a world point as the camera moves.
    bool _simulateInLocalSpace = true;
    // The canvas the pool is made under; without it, this component's object.
    Engine::Ref<Engine::GameObject> _canvasToDisplayIn;

    // The registered system, or one found in the scene and initialised; throws when there is none.
    static IGPopUps& Instance();
    static bool HasInstance();

    static void Show(const Engine::Transform& anchor, const IGPopUpPreset::Icon& icon,
                     const std::string& text);
    static void Show(const Engine::Transform& anchor, PresetType type, const std::string& text);
    static void Show(const Engine::Transform& anchor, const IGPopUpPreset& preset);

    const IGPopUpPresets& Presets() const { return _presetsLibrary; }
    const std::vector<Engine::Ref<IGPopUpSample>>& Pool() const { return _pool; }
    int CurrentPoolSample() const { return _currentPoolSample; }

    void Awake() override;

private:
    // The registered system, or null while it is disabled; throws when there is none.
    static IGPopUps* Showing();
    void Init();
    IGPopUpSample& MakeSample();
    IGPopUpSample& PickSample();
    void ShowNote(const Engine::Transform& anchor, const IGPopUpPreset& motion,
                  const IGPopUpPreset::Icon& icon, const std::string& text);

    // A handle, so a system destroyed with its scene is no longer registered.
    static inline Engine::Ref<IGPopUps> _instance;

    IGPopUpPresets _presetsLibrary;
    Engine::Template _popUpSample;
    Engine::Ref<Engine::GameObject> _poolParent;
    int _currentPoolSample = 0;
    std::vector<Engine::Ref<IGPopUpSample>> _pool;
};

}  // namespace InGamePopUps
