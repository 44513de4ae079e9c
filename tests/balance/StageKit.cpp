/*
 * Builds a small sea for stage tests from made-to-measure settings. A test passes the result of
 * Stage to Sea, which keeps the built layout in `sea`; Loose reads the generator from there, so
 * Sea must run first. The area sizes are static and shared by the whole process, so the fixture
 * saves and restores them.
 */
#include "tests/balance/StageKit.h"

#include "content/balance/LevelsData.h"
#include "content/vessels/VesselBuilder.h"
#include "content/vessels/VesselDef.h"
#include "engine/camera/Camera.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "game/balance/BossContainer.h"
#include "game/balance/Generator.h"
#include "game/units/Unit.h"

namespace Tests {

using Engine::GameObject;

StageWorld::StageWorld()
    : _maxAreaSize(Voral::Units::Unit::MaxAreaSize), _generatorArea(Voral::Balance::Generator::AreaSize) {}

// Puts back the sizes found at the start, so a stage built here cannot affect later tests.
StageWorld::~StageWorld() {
    Voral::Units::Unit::MaxAreaSize = _maxAreaSize;
    Voral::Balance::Generator::AreaSize = _generatorArea;
}

Voral::Balance::StageSetting StageWorld::Stage(int gameArea) {
    Voral::Balance::StageSetting stage;
    stage.GameArea = gameArea;
    stage.Debris = Voral::Utility::Bag<std::string>({{1.0f, 0.0f, 0.0f, "Rafts/LooseRaft"}});
    stage.Drowers = Voral::Utility::Bag<std::string>({{1.0f, 0.0f, 0.0f, "Units/Swimmer"}});
    return stage;
}

Tilefleet::Content::StageSea::Layout StageWorld::Sea(const Voral::Balance::StageSetting& stage) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Tilefleet::Content::LevelsData data;
    // One level made of five copies, so whichever stage is reached has the same settings.
    data.Levels.push_back({stage, stage, stage, stage, stage});
    sea = Tilefleet::Content::StageSea::Build(canvas, data);
    return sea;
}

void StageWorld::CameraOverSea() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag(Engine::Camera::kMainCameraTag);
    object.GetTransform().SetPosition({0.0f, 40.0f, 0.0f});
    object.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    object.AddComponent<Engine::Camera>();
}

namespace {
// The ship is built before the container takes its Ship component, which would otherwise not exist
// yet.
void BuildStandIn(GameObject& root) {
    GameObject& ship = GameObject::Create("BossShip", &root.GetTransform());
    Tilefleet::Content::VesselBuilder::Build(ship, *Tilefleet::Content::VesselDef::Find("Boss"));
    auto& container = root.AddComponent<Voral::Balance::BossContainer>();
    container.Size = StageWorld::kBossRadius;
    container.BossShip = ship.GetComponent<Voral::Core::Ship>();
}
}  // namespace

void StageWorld::EnsureBossTemplates() {
    for (const char* name : {"Bosses/Fortress", "Bosses/Citadel", "Bosses/Armada", "Bosses/StandIn"}) {
        // Leaves templates that are already registered alone, so repeated calls are harmless.
        if (!Engine::TemplateLibrary::Has(name)) {
            Engine::TemplateLibrary::Register(name, &BuildStandIn);
        }
    }
}

}  // namespace Tests
