/*
 * Turns an object into a unit as one UnitDef describes it. Build names the root and gives it a
 * trigger sphere, then takes one of two branches by the definition's type. Each branch adds an
 * animator, the models as child objects, and last the component that carries the scores and, for a
 * turret, references to its moving parts. The two animator controllers are made on first use and
 * shared by the units of their branch.
 */
#include "content/units/UnitBuilder.h"

#include <string>

#include "content/units/UnitDef.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/units/HatCosmetic.h"
#include "game/units/Infantry.h"
#include "game/units/StaticUnit.h"

namespace Tilefleet::Content {

namespace {
using Engine::AnimatorCondition;
using Engine::AnimatorParameterType;
using Engine::GameObject;
using Engine::Vector3;
using Voral::Core::GameLayers;

constexpr const char* kUnitTag = "Unit";
const Vector3 kFigureSize(0.5f, 1.0f, 0.5f);
// On top of the standing figure's head.
constexpr float kHatHeight = 1.05f;

AnimatorCondition If(const char* parameter) {
    return AnimatorCondition{parameter, AnimatorCondition::Mode::If, 0.0f};
}
AnimatorCondition IfNot(const char* parameter) {
    return AnimatorCondition{parameter, AnimatorCondition::Mode::IfNot, 0.0f};
}

// The position is local to `parent`, so the model moves and turns with it. The new object is
// returned because callers still need it, to hide a hat or to hang the bullet effect below a
// turret's head.
GameObject& AddModel(GameObject& parent, const std::string& name, const std::string& mesh, Vector3 position,
                     Vector3 size) {
    GameObject& model = GameObject::Create(name, &parent.GetTransform());
    model.GetTransform().SetLocalPosition(position);
    model.AddComponent<Engine::SkinnedMeshRenderer>().SetSharedMesh(
        Engine::Mesh::Create(mesh, Vector3(0.0f), size));
    return model;
}

// Both branches rely on this having run. As a trigger the sphere reports overlaps but pushes
// nothing, and its radius comes from the definition, not from the size of the model.
void AddContactVolume(GameObject& root, const UnitDef& def) {
    root.SetTag(kUnitTag);
    root.SetLayer(GameLayers::Unit);
    auto& volume = root.AddComponent<Engine::SphereCollider>();
    volume.SetIsTrigger(true);
    volume.SetRadius(def.ContactRadius);
}

void BuildInfantry(GameObject& root, const UnitDef& def) {
    root.AddComponent<Engine::Animator>().SetController(UnitBuilder::InfantryController());
    // The figure stands on the unit's origin: its feet on the deck, or its shoulders at the water line.
    AddModel(root, "Body", def.Mesh, Vector3(0.0f), kFigureSize);
    auto& hats = root.AddComponent<Voral::Units::HatCosmetic>();
    // A hat's name is both its object name and its mesh name. All the hats are made up front and
    // listed in the definition's order, hidden ones too. A definition without hats still gets the
    // component, with nothing added to its list.
    for (std::size_t i = 0; i < def.Hats.size(); ++i) {
        GameObject& hat = AddModel(root, def.Hats[i], def.Hats[i], Vector3(0.0f, kHatHeight, 0.0f),
                                   Vector3(0.3f, 0.2f, 0.3f));
        // The first hat is the one always worn; the others wait to be chosen.
        hat.SetActive(i == 0);
        hats.hats.emplace_back(&hat);
    }
    // Shifting turns a layer number into a mask: a layer numbered 3 would give binary 1000, which
    // is 8. Just the raft layer's bit is set, so no other layer matches.
    const std::uint32_t landingBlockers = 1u << GameLayers::Raft;
    root.AddComponent<Voral::Units::Infantry>(def.HealtyScore, def.DamageScore, landingBlockers);
}

void BuildStatic(GameObject& root, const UnitDef& def) {
    root.AddComponent<Engine::Animator>().SetController(UnitBuilder::TurretController());
    AddModel(root, "Base", def.Mesh, Vector3(0.0f, 0.25f, 0.0f), Vector3(0.8f, 0.5f, 0.8f));
    // The head is a sibling of the base, so turning it leaves the base still. The bullet effect is
    // a child of the head and swings round with it.
    GameObject& head =
        AddModel(root, "Head", def.HeadMesh, Vector3(0.0f, 0.7f, 0.0f), Vector3(0.4f, 0.4f, 0.8f));
    GameObject& bullets = GameObject::Create("Bullets", &head.GetTransform());
    auto& effect = bullets.AddComponent<Engine::ParticleSystem>();
    effect.SetPlayOnAwake(false);
    auto& unit = root.AddComponent<Voral::Units::StaticUnit>();
    unit.HealtyScore = def.HealtyScore;
    unit.DamageScore = def.DamageScore;
    unit._rotationObject = &head.GetTransform();
    unit._bulletParticleHandler._setBulletLifetimeByDistanceTotarget = true;
    unit._bulletParticleHandler._bulletParticleSystem = &effect;
    unit._bulletParticleHandler.oneMeterLifetime = def.BulletLifetimePerMeter;
}
}  // namespace

void UnitBuilder::Build(GameObject& root, const UnitDef& def) {
    root.SetName(def.Kind);
    AddContactVolume(root, def);
    // The comparison is exact: "Static" with a capital is not "static", so it would be logged as
    // unknown and built as infantry, and so would an empty type.
    if (def.Type == "static") {
        BuildStatic(root, def);
        return;
    }
    if (def.Type != "infantry") {
        Engine::Log::Error("Unit '" + def.Kind + "': unknown type '" + def.Type + "'; infantry is used");
    }
    BuildInfantry(root, def);
}

// The static runs its lambda once, on the first call, and later calls return the same pointer. The
// controller can be filled in only inside the lambda; it leaves as a pointer to const, so one unit
// can't change the states of the others through it.
std::shared_ptr<const Engine::AnimatorController> UnitBuilder::InfantryController() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->name = "Infantry";
        made->parameters = {{"Onboat", AnimatorParameterType::Trigger, 0.0f},
                            {"Fall", AnimatorParameterType::Trigger, 0.0f},
                            {"Run", AnimatorParameterType::Bool, 0.0f},
                            {"Shoot", AnimatorParameterType::Bool, 0.0f}};
        Engine::AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Swim";
        layer.states = {{"Swim", 1.0f, true, 1.0f},  {"Idle", 1.0f, true, 1.0f},
                        {"Run", 0.6f, true, 1.0f},   {"Shoot", 0.4f, true, 1.0f},
                        {"Fall", 0.8f, false, 1.0f}, {"DummyAnimation", 1.0f, true, 1.0f}};
        // Run and Shoot are tested both ways, If to enter the state and IfNot to leave it, so
        // whoever sets them must also clear them. No row leads from Shoot straight to Run: a
        // figure that stops shooting while Run is on goes to Idle first, then from Idle to Run.
        layer.transitions = {{"", "Fall", {If("Fall")}, false, 1.0f, false},
                             {"", "Idle", {If("Onboat")}, false, 1.0f, false},
                             {"Idle", "Shoot", {If("Shoot")}, false, 1.0f, false},
                             {"Idle", "Run", {If("Run")}, false, 1.0f, false},
                             {"Run", "Shoot", {If("Shoot")}, false, 1.0f, false},
                             {"Run", "Idle", {IfNot("Run")}, false, 1.0f, false},
                             {"Shoot", "Idle", {IfNot("Shoot")}, false, 1.0f, false},
                             {"DummyAnimation", "Swim", {}, true, 1.0f, false}};
        made->layers = {layer};
        made->Validate();
        return std::shared_ptr<const Engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// Made once and shared in the same way as the infantry's. Onboat and Shoot have the same names in
// both controllers, but Run and Fall do not exist here.
std::shared_ptr<const Engine::AnimatorController> UnitBuilder::TurretController() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->name = "Turret";
        made->parameters = {{"Onboat", AnimatorParameterType::Trigger, 0.0f},
                            {"Death", AnimatorParameterType::Trigger, 0.0f},
                            {"Shoot", AnimatorParameterType::Bool, 0.0f}};
        Engine::AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Idle";
        layer.states = {
            {"Idle", 1.0f, true, 1.0f}, {"Shoot", 0.3f, true, 1.0f}, {"Death", 2.0f, false, 1.0f}};
        layer.transitions = {{"", "Death", {If("Death")}, false, 1.0f, false},
                             {"", "Idle", {If("Onboat")}, false, 1.0f, false},
                             {"Idle", "Shoot", {If("Shoot")}, false, 1.0f, false},
                             {"Shoot", "Idle", {IfNot("Shoot")}, false, 1.0f, false}};
        made->layers = {layer};
        made->Validate();
        return std::shared_ptr<const Engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

}  // namespace Tilefleet::Content
