/*
 * Shows floating notes from a pool of reusable samples owned by a single registered instance. The
 * static Show overloads fetch that instance through Showing, choose preset, icon and text, and
 * pass them to ShowNote. ShowNote picks a sample, places it beside the anchor and starts its
 * flight; the sample then runs and hides by itself.
 */
#include "game/support/IGPopUps.h"

#include <stdexcept>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/support/IGPopUpSample.h"

namespace InGamePopUps {

namespace {

// Where the anchor is on the screen, in pixels, and at which depth; an anchor on a canvas is
// already there.
Engine::Vector3 ScreenPointOf(const Engine::Transform& anchor) {
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        return camera->WorldToScreenPoint(anchor.Position());
    }
    return anchor.Position();
}
}  // namespace

IGPopUps::IGPopUps(IGPopUpPresets presetsLibrary, Engine::Template popUpSample)
    : _presetsLibrary(std::move(presetsLibrary)), _popUpSample(std::move(popUpSample)) {}

void IGPopUps::Awake() {
    if (_instance) {
        throw std::logic_error(kSecondInstance);
    }
    _instance = this;
    Init();
}

bool IGPopUps::HasInstance() {
    return static_cast<bool>(_instance);
}

IGPopUps& IGPopUps::Instance() {
    if (_instance) {
        return *_instance;
    }
    // With no instance registered yet, the scene is searched, and the pool is built before
    // returning so that the caller can use the system at once.
    auto* found = Engine::GameObject::FindObjectOfType<IGPopUps>();
    if (found == nullptr) {
        throw std::logic_error(kNoInstanceInScene);
    }
    _instance = found;
    found->Init();
    return *found;
}

// Returns null when the system is disabled, which makes the Show calls do nothing, but throws when
// no instance is registered. It does not search the scene as Instance does.
IGPopUps* IGPopUps::Showing() {
    if (!_instance) {
        throw std::logic_error(kNoInstanceOnShow);
    }
    return _instance->disable ? nullptr : _instance.Get();
}

void IGPopUps::Init() {
    // The pool parent doubles as the mark that the pool exists, so a repeated call adds no further
    // samples.
    if (_poolParent) {
        return;
    }
    Engine::GameObject& display = _canvasToDisplayIn ? *_canvasToDisplayIn : GetGameObject();
    Engine::GameObject& pool = Engine::GameObject::Create("IGPopUpsPool", &display.GetTransform());
    _poolParent = &pool;
    for (int i = 0; i < _poolSize; ++i) {
        MakeSample();
    }
}

IGPopUpSample& IGPopUps::MakeSample() {
    Engine::GameObject& note = Engine::GameObject::Instantiate(
        _popUpSample, Engine::Vector3(0.0f), Engine::kIdentityRotation, &_poolParent->GetTransform());
    // A pooled note stays inactive until Place activates it.
    note.SetActive(false);
    auto* sample = note.GetComponent<IGPopUpSample>();
    if (sample == nullptr) {
        throw std::logic_error("The popup template " + _popUpSample.Name() + " has no IGPopUpSample");
    }
    _pool.emplace_back(sample);
    return *sample;
}

// Hands out notes in a circle: a pool of 3 gives 0, 1, 2, then 0 again. If expansion is on and the
// note whose turn it is is still busy, a new one is appended and the circle restarts at 0. An
// empty pool makes at() throw std::out_of_range before the modulo could divide by zero.
IGPopUpSample& IGPopUps::PickSample() {
    if (_expandPoolOnOwerflow && !_pool.empty() && _pool[_currentPoolSample] &&
        _pool[_currentPoolSample]->Busy()) {
        IGPopUpSample& grown = MakeSample();
        _currentPoolSample = 0;
        return grown;
    }
    // Without expansion a busy note is taken all the same: its flight starts again.
    IGPopUpSample& sample = *_pool.at(static_cast<std::size_t>(_currentPoolSample));
    _currentPoolSample = (_currentPoolSample + 1) % static_cast<int>(_pool.size());
    return sample;
}

void IGPopUps::Show(const Engine::Transform& anchor, const IGPopUpPreset::Icon& icon,
                    const std::string& text) {
    if (IGPopUps* system = Showing()) {
        system->ShowNote(anchor, system->_presetsLibrary.Default(), icon, text);
    }
}

void IGPopUps::Show(const Engine::Transform& anchor, PresetType type, const std::string& text) {
    if (IGPopUps* system = Showing()) {
        // An unlisted type throws here, though not while the system is disabled, as the lookup is
        // then skipped.
        const IGPopUpPreset& preset = system->_presetsLibrary.GetPreset(type);
        system->ShowNote(anchor, preset, preset.icon, text);
    }
}

void IGPopUps::Show(const Engine::Transform& anchor, const IGPopUpPreset& preset) {
    if (IGPopUps* system = Showing()) {
        system->ShowNote(anchor, preset, preset.icon, preset.text);
    }
}

void IGPopUps::ShowNote(const Engine::Transform& anchor, const IGPopUpPreset& motion,
                        const IGPopUpPreset::Icon& icon, const std::string& text) {
    IGPopUpSample& note = PickSample();
    const Engine::Vector3 screen = ScreenPointOf(anchor);
    // The offset is added in pixels, after projection, so it does not shrink with the anchor's
    // distance.
    const Engine::Vector2 start = Engine::Vector2(screen) + motion.localOffset;
    note.Place(start, icon, text, motion.customIconRotation);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (_simulateInLocalSpace || camera == nullptr) {
        note.StartScreenFlight(start, motion);
        return;
    }
    // The anchor's depth is kept for the way back into the world: an anchor at (400, 300) with
    // depth 10 and an offset of (0, 1) becomes the world point seen at (400, 301) at depth 10. The
    // note projects that point again as it flies.
    note.StartWorldFlight(camera->ScreenToWorldPoint({start.x, start.y, screen.z}), motion);
}

}  // namespace InGamePopUps
