#pragma once
#include <memory>

namespace Engine {
class GameObject;
struct AnimatorController;
}  // namespace Engine

namespace Tilefleet::Content {

struct UnitDef;

// Makes a unit out of an object: its contact volume on the unit layer, its animator, its model,
// and the Infantry or StaticUnit that the kind names.
class UnitBuilder {
public:
    static void Build(Engine::GameObject& root, const UnitDef& def);
    // The figures' state machine, driven by "Onboat", "Fall", "Run", "Shoot" and "Death".
    static std::shared_ptr<const Engine::AnimatorController> InfantryController();
    static std::shared_ptr<const Engine::AnimatorController> TurretController();
};

}  // namespace Tilefleet::Content
