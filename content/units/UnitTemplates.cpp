// The unit templates, one per kind of data/units.json.
#include "content/units/UnitBuilder.h"
#include "content/units/UnitDef.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace Tilefleet::Content {

namespace {
void BuildKind(Engine::GameObject& root, const char* kind) {
    const UnitDef* def = UnitDef::Find(kind);
    if (def == nullptr) {
        // A unit with the built-in scores still swims and fights.
        Engine::Log::Error(std::string("units.json has no unit of kind '") + kind + "'");
        // A default UnitDef is infantry with 10 health, 1 damage and no hats, so a missing
        // TurretGunner is built as a figure, not a turret. The kind is still filled in because
        // Build names the object after it.
        UnitDef fallback;
        fallback.Kind = kind;
        UnitBuilder::Build(root, fallback);
        return;
    }
    UnitBuilder::Build(root, *def);
}

void BuildInfantry(Engine::GameObject& root) {
    BuildKind(root, "Infantry");
}
void BuildHeavyInfantry(Engine::GameObject& root) {
    BuildKind(root, "HeavyInfantry");
}
void BuildSwimmer(Engine::GameObject& root) {
    BuildKind(root, "Swimmer");
}
void BuildTurretGunner(Engine::GameObject& root) {
    BuildKind(root, "TurretGunner");
}

// Creating these objects registers each path with its function. The function receives the root
// alone, so each kind needs a small one of its own. A new kind takes such a function, a line here
// and an entry in units.json.
const Engine::TemplateLibrary::Registration infantry("Units/Infantry", &BuildInfantry);
const Engine::TemplateLibrary::Registration heavyInfantry("Units/HeavyInfantry", &BuildHeavyInfantry);
const Engine::TemplateLibrary::Registration swimmer("Units/Swimmer", &BuildSwimmer);
const Engine::TemplateLibrary::Registration turretGunner("Units/TurretGunner", &BuildTurretGunner);
}  // namespace

}  // namespace Tilefleet::Content
