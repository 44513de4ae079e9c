/*
 * Runs a stage from its settings: StartStage clears the previous stage's objects, publishes the
 * sea's size, builds the node grid, lets the generator modules fill it and then starts the boss
 * countdown or calls the boss at once. _nodes owns the grid, while EmptyNodes and NonEmptyNodes
 * hold plain pointers into it and are rebuilt with it. Modules either take a node for good or only
 * look one up. What they place is made under this object's transform, which is how the next
 * stage's cleaning finds it. The help methods add rafts and drowners around the player.
 */
#include "game/balance/Generator.h"

#include <limits>
#include <optional>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/balance/BossGenerator.h"
#include "game/balance/IGeneratorComponent.h"
#include "game/balance/ShipAssembly.h"
#include "game/balance/UnlockableEntities.h"
#include "game/core/MovementSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/publisher/AdvertManager.h"
#include "game/publisher/TumoSDKManager.h"
#include "game/units/Unit.h"
#include "game/units/UnitSystem.h"

namespace Voral::Balance {

namespace {
constexpr const char* kStageStartCountKey = "StageStartCountAllTime";
constexpr float kInterstitialDelay = 2.0f;
// Each ship is built this far below the one before it.
constexpr float kAssemblyDepth = 10.0f;
// A viewport coordinate strictly inside this range is on screen or near it.
constexpr float kViewportMin = -0.1f;
// A ship placed off screen also keeps this far from the player's hull.
constexpr float kHullClearance = 6.0f;
// A raft tile reaches this far from its centre.
constexpr float kHalfTile = 1.0f;
constexpr float kViewportMax = 1.1f;
// The zone mask is authored for a sea of this GameArea.
constexpr float kZoneMaskUnit = 5.0f;
constexpr int kStagesPerLevel = 5;
constexpr int kHelpWithoutRafts = 4;

// EnemyBuildings returns a reference, so the empty list it falls back on has to outlive the call.
const PPSave::BuildingList kNoBuildings;

std::string Describe(const StageSetting& stage) {
    return "GameArea: " + std::to_string(stage.GameArea) +
           ", DebrisCount: " + std::to_string(stage.DebrisCount) +
           ", DrowersCount: " + std::to_string(stage.DrowersCount) +
           ", EnemesCount: " + std::to_string(stage.EnemesCount) +
           ", BossSize: " + std::to_string(stage.BossSize);
}
}  // namespace

void Generator::StartStage(int level, int stage) {
    StartRoutine(LoadInterstitial());
    Engine::Time::SetTimeScale(1.0f);
    // Must come before the modules run: they put their objects under this same transform, and a
    // later cleaning would remove the new stage.
    Clean();
    // Levels past the end repeat the last one: with 5 levels, level 7 becomes 4. With no levels at
    // all this gives -1, and the stage below is then a default StageSetting.
    if (level >= static_cast<int>(Levels.size())) {
        level = static_cast<int>(Levels.size()) - 1;
    }
    CurrentLevelId = level;
    CurrentStageId = stage;
    // Looked up once a stage: every raft of the stage asks for the enemies' buildings, and a scene
    // without a progression would otherwise be searched for one each time.
    if (!_unlockableEntities) {
        _unlockableEntities = Engine::GameObject::FindObjectOfType<UnlockableEntities>(true);
    }
    _currentStage = level >= 0 ? Levels[static_cast<std::size_t>(level)].GetStage(stage) : StageSetting{};

    const auto area = static_cast<float>(_currentStage.GameArea);
    AreaSize = area;
    // These two are static and shared by all units and movement systems, so they are set before
    // the modules make anything that could read them.
    Units::Unit::MaxAreaSize = area;
    Core::MovementSystem::AreaSize = area;
    CountStageStart();
    // The grid has to be ready before RunModules, because the modules draw their nodes from
    // EmptyNodes.
    Generate();
    RunModules();

    // A time of 1 or less calls the boss right away. It also means that Countdown never divides by
    // zero.
    if (_currentStage.TimeBeforeBoss > 1) {
        StartRoutine(Countdown());
    } else {
        CallBoss();
    }
    Engine::Log::Info("Stage: " + std::to_string(stage));
    Engine::Log::Info("Level: " + std::to_string(level));
    // Stages count from 0, so these are the ones ShowStage presents as 2 and 4.
    if (stage == 1 || stage == 3) {
        if (Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance()) {
            bridge->isCanShowTowerPanel = true;
        }
    }
    Engine::Log::Info("Modificator: " + std::to_string(EnemyModificator()));
    ShowStage();
}

void Generator::CountStageStart() const {
    Engine::Prefs::AddInt(kStageStartCountKey, 1);
}

void Generator::ShowStage() const {
    if (Engine::Text* text = StageText.Get()) {
        text->SetText(Engine::NumberFormat::OutOf(CurrentStageId + 1, kStagesPerLevel));
    }
}

void Generator::Generate() {
    CurrentSize = _currentStage.GameArea;
    AreaSize = static_cast<float>(CurrentSize);
    OnGameAreaChanged.Raise(CurrentSize);
    if (Engine::GameObject* mask = zoneMask.Get()) {
        // A GameArea of 10 doubles the mask's scale on all three axes.
        mask->GetTransform().SetLocalScale(Engine::Vector3(static_cast<float>(CurrentSize) / kZoneMaskUnit));
    }
    const int size = CurrentSize;
    // Nodes never move once made: what stands on one keeps a handle to it.
    _nodes.clear();
    // A zero or negative size gives an empty grid, and the loops below then do nothing.
    _nodes.resize(static_cast<std::size_t>(size > 0 ? size * size : 0));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Nodes stand 2 apart, from -size to size - 2: a size of 4 gives -4, -2, 0 and 2 on
            // each axis.
            const Engine::Vector3 position(static_cast<float>(2 * x - size), 0.0f,
                                           static_cast<float>(2 * y - size));
            // Stored column by column: with size 4, x = 1 and y = 2 go to slot 6. The formula
            // fills each slot exactly once, so no null node reaches the lists below.
            _nodes[static_cast<std::size_t>(x * size + y)] = std::make_unique<World::Node>(position, x, y);
        }
    }
    // The old pointers went out of date when _nodes was cleared, so both lists are renewed before
    // a module can draw from them.
    EmptyNodes.clear();
    EmptyNodes.reserve(_nodes.size());
    for (const auto& node : _nodes) {
        EmptyNodes.push_back(node.get());
    }
    NonEmptyNodes.clear();
}

void Generator::RunModules() {
    // Modules run one after another on the same lists, so nodes taken by an earlier one are not
    // there for a later one.
    for (IGeneratorComponent* module : GetGameObject().GetComponents<IGeneratorComponent>()) {
        module->Generate(*this);
    }
}

World::Node* Generator::GetRandomEmptyNode() const {
    if (EmptyNodes.empty()) {
        return nullptr;
    }
    // The node stays in EmptyNodes, so later calls can return it again. TakeRandomEmptyNode is the
    // one that uses it up.
    return EmptyNodes[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(EmptyNodes.size())))];
}

World::Node* Generator::TakeRandomEmptyNode() {
    // Data that asks for more than the grid holds is caught on load; a caller that still does gets
    // a full grid and nothing more.
    if (EmptyNodes.empty()) {
        Engine::Log::Error("Generator: no empty node left on the " + std::to_string(CurrentSize) + " x " +
                           std::to_string(CurrentSize) + " grid; nothing more is placed");
        return nullptr;
    }
    const auto index =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(EmptyNodes.size())));
    World::Node* node = EmptyNodes[index];
    NonEmptyNodes.push_back(node);
    // Erased by the index drawn above, which holds because nothing has touched EmptyNodes in
    // between.
    EmptyNodes.erase(EmptyNodes.begin() + static_cast<std::ptrdiff_t>(index));
    return node;
}

World::Node* Generator::GetNodeAwayFromScreen() const {
    const std::optional<Hull> hull = PlayerHull();
    World::Node* farthest = nullptr;
    // Distances inside the hull are negative, so the search starts below any of them; starting at
    // 0 could leave a full draw without a node.
    float farthestDistance = -std::numeric_limits<float>::infinity();
    for (int draw = 0; draw <= kOffScreenRetries; ++draw) {
        World::Node* node = GetRandomEmptyNode();
        if (node == nullptr) {
            // The list does not change during the loop, so this happens on the first draw or not
            // at all, and the result is then null.
            return farthest;
        }
        // Measured from the hull's rim, not its centre: with a radius of 5, a node 12 from the
        // centre is 7 away and clears the 6 needed.
        const float fromHull = hull ? glm::length(node->Position - hull->centre) - hull->radius : 0.0f;
        if (!IsOnScreen(*node) && fromHull > kHullClearance) {
            return node;
        }
        // A sea small enough to be all on screen, or all but covered by the player's ship, still
        // gets its ship: as far from the player's hull, or without one from the screen's centre, as
        // was drawn, so that the two do not start inside each other.
        const Engine::Vector3 at = GetNodeOnViewport(*node);
        const float distance = hull ? fromHull : glm::length(Engine::Vector2(at.x - 0.5f, at.y - 0.5f));
        if (distance > farthestDistance) {
            farthest = node;
            farthestDistance = distance;
        }
    }
    return farthest;
}

std::optional<Generator::Hull> Generator::PlayerHull() const {
    const Core::Ship* ship = PlayerShip();
    if (ship == nullptr || ship->Rafts.empty()) {
        return std::nullopt;
    }
    Hull hull{ship->WorldPosition(), 0.0f};
    // Height is dropped here and for each raft, so the radius is a distance on the water alone.
    hull.centre.y = 0.0f;
    for (const Engine::Ref<Core::Raft>& raft : ship->Rafts) {
        if (raft) {
            Engine::Vector3 at = raft->WorldPosition();
            at.y = 0.0f;
            // The farthest raft decides: one whose centre is 4 away gives a radius of 5, its outer
            // half included.
            hull.radius = std::max(hull.radius, glm::length(at - hull.centre) + kHalfTile);
        }
    }
    return hull;
}

Core::Ship* Generator::PlayerShip() const {
    if (Core::Ship* ship = player.Get()) {
        return ship;
    }
    // The ship found by name is not stored in player, so this search is repeated on each call
    // while player is empty.
    Engine::GameObject* named = Engine::GameObject::Find("Player");
    return named != nullptr ? named->GetComponent<Core::Ship>() : nullptr;
}

Engine::Vector3 Generator::GetNodeOnViewport(const World::Node& node) const {
    const Engine::Camera* camera = mainCamera ? mainCamera.Get() : Engine::Camera::Main();
    if (camera == nullptr) {
        // Without a camera every node counts as the middle of the screen. IsOnScreen checks for
        // that case itself, but GameDealGenerator's NodeTest does not, so no deal is placed then.
        return {0.5f, 0.5f, 0.0f};
    }
    return camera->WorldToViewportPoint(node.Position);
}

bool Generator::IsOnScreen(const World::Node& node) const {
    // Without a camera nothing can be seen, so every node is out of sight.
    if (!mainCamera && Engine::Camera::Main() == nullptr) {
        return false;
    }
    const Engine::Vector3 at = GetNodeOnViewport(node);
    return at.x > kViewportMin && at.x < kViewportMax && at.y > kViewportMin && at.y < kViewportMax;
}

Core::Ship& Generator::CreateShip(int debrisSize, const std::string& /*name*/, const World::Node& node,
                                  const std::string& spawnObject) {
    // Below the surface, even the first: what floats there must not be in the rays' way.
    ShipAssembly assembly(spawnObject, node.Position, kAssemblyDepth * static_cast<float>(_shipCreated + 1),
                          &GetTransform());
    for (int i = 0; i < debrisSize; ++i) {
        // The template is passed as a function, so the choice between stage debris and enemy
        // buildings is left to the moment TryAttach asks for it.
        assembly.TryAttach([this] { return GetRandomRaftBasedOnUnlocked(); }, &GetTransform());
    }
    ++_shipCreated;
    return assembly.Finish();
}

const PPSave::BuildingList& Generator::EnemyBuildings() const {
    UnlockableEntities* entities = _unlockableEntities.Get();
    return entities != nullptr ? entities->GetUnlocked(Personality::Enemies) : kNoBuildings;
}

const std::string* Generator::GetRandomRaftBasedOnUnlocked() {
    const PPSave::BuildingList& unlocked = EnemyBuildings();
    const auto n = static_cast<float>(_currentStage.Debris.Count());
    const int u = static_cast<int>(unlocked.size());
    // The stage's debris and the unlocked buildings share the draw by number: 6 debris and 2
    // buildings give debris three times in four. Testing u first also avoids 0 / 0 when both are
    // empty.
    if (u == 0 || Engine::Random::Value() <= n / (n + static_cast<float>(u))) {
        return _currentStage.Debris.GetRandom();
    }
    const int index = Engine::Random::Range(0, u);
    if (index < 0 || index >= u) {
        if (PPSave* save = PPSave::Existing()) {
            save->ShowCashedInConsole();
        }
        throw std::out_of_range("Error in Generator script(index out of range)");
    }
    const std::string& raft = unlocked[static_cast<std::size_t>(index)]->RaftTemplate;
    // A building without a raft template falls back to stage debris. Otherwise the pointer leads
    // into the building's own entry and is not a copy.
    return raft.empty() ? _currentStage.Debris.GetRandom() : &raft;
}

Engine::Routine Generator::LoadInterstitial() {
    co_await Engine::WaitForSeconds{kInterstitialDelay};
    Ads::AdvertManager::InitInterstitial(0);
}

Engine::Routine Generator::Countdown() {
    const auto total = static_cast<float>(_currentStage.TimeBeforeBoss);
    float left = total;
    Engine::RectTransform* bar = bossTimer.Get();
    // The bar was hidden when the last boss was called.
    if (bar != nullptr && bar->GetGameObject().Parent() != nullptr) {
        bar->GetGameObject().Parent()->SetActive(true);
    }
    while (true) {
        // The wait comes before the test, so the boss is called at the end of the frame after the
        // one in which the time ran out.
        co_await Engine::WaitForEndOfFrame{};
        if (left <= 0.0f) {
            CallBoss();
            co_return;
        }
        left -= Engine::Time::DeltaTime();
        // Fetched again each frame, since the bar may have been destroyed while the routine was
        // waiting.
        if (Engine::RectTransform* timer = bossTimer.Get()) {
            // With a total of 60 and 15 left, the bar is a quarter of its full width.
            timer->GetTransform().SetLocalScale(Engine::Vector3(left / total, 1.0f, 1.0f));
        }
    }
}

void Generator::CallBoss() {
    if (Engine::RectTransform* timer = bossTimer.Get()) {
        // The bar's parent is what gets hidden, and Countdown shows that same parent again for the
        // next boss.
        if (Engine::GameObject* parent = timer->GetGameObject().Parent()) {
            parent->SetActive(false);
        }
    }
    if (BossGenerator* boss = bossGenerator.Get()) {
        boss->GenerateBoss(*this);
    }
}

void Generator::Clean() {
    Engine::GameObject& self = GetGameObject();
    // Child 0 is kept. Going from the last child down keeps the remaining indices right, whether
    // or not a destroyed child leaves the list at once.
    for (int i = self.ChildCount() - 1; i >= 1; --i) {
        Engine::Object::Destroy(&self.GetChild(i));
    }
}

Engine::GameObject* Generator::Make(const std::string* templateName, Engine::Vector3 position) {
    // A null name is allowed, so callers can pass on a draw from a list without checking it, but
    // they must expect null back.
    if (templateName == nullptr || !Engine::TemplateLibrary::Has(*templateName)) {
        Engine::Log::Error("Generator: no template '" + (templateName ? *templateName : "") +
                           "'; nothing is placed");
        return nullptr;
    }
    return &Engine::GameObject::Instantiate(*templateName, position, Engine::kIdentityRotation,
                                            &GetTransform());
}

void Generator::SpawnHelp() {
    Engine::Log::Info(Describe(_currentStage));
    const bool eastRafts = Engine::Random::Value() > 0.5f;
    const Engine::Vector3 east(2.0f, 0.0f, 0.0f), south(0.0f, 0.0f, -2.0f);
    const Engine::Vector3 west(-2.0f, 0.0f, 0.0f), north(0.0f, 0.0f, 2.0f);
    // Rafts and drowners get opposite sides: rafts east and south with drowners west and north, or
    // the reverse, each 2 from the origin.
    Make(_currentStage.Debris.GetRandom(), eastRafts ? east : west);
    Make(_currentStage.Debris.GetRandom(), eastRafts ? south : north);
    Make(_currentStage.Drowers.GetRandom(), eastRafts ? west : east);
    Make(_currentStage.Drowers.GetRandom(), eastRafts ? north : south);
}

void Generator::SpawnHelp(Engine::Vector3 position) {
    Make(_currentStage.Debris.GetRandom(), position);
    Make(_currentStage.Debris.GetRandom(), position);
    Make(_currentStage.Drowers.GetRandom(), position);
    Make(_currentStage.Drowers.GetRandom(), position);
}

void Generator::HelpOnEndStage(int count) {
    Core::Ship* ship = PlayerShip();
    if (ship == nullptr) {
        Engine::Log::Error("Generator: no player's ship to help");
        return;
    }
    std::vector<Core::Raft*> rafts;
    // Handles to destroyed rafts are left out, so the draw below can dereference whatever it
    // picks.
    for (const Engine::Ref<Core::Raft>& raft : ship->Rafts) {
        if (raft) {
            rafts.push_back(raft.Get());
        }
    }
    if (rafts.empty()) {
        // With no raft to stand on, count is ignored and the drowners are left in the water at the
        // ship's position.
        for (int i = 0; i < kHelpWithoutRafts; ++i) {
            Make(_currentStage.Drowers.GetRandom(), ship->WorldPosition());
        }
        return;
    }
    auto& crew = ship->GetSystem<Units::UnitSystem>();
    for (int i = 0; i < count; ++i) {
        // Each draw is independent, so several of the new units can land on the same raft.
        Core::Raft& raft =
            *rafts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rafts.size())))];
        Engine::GameObject* made = Make(_currentStage.Drowers.GetRandom(), raft.WorldPosition());
        // Make can return null, and the template may have no Unit; either way this turn adds
        // nobody to the crew.
        if (auto* unit = made != nullptr ? made->GetComponent<Units::Unit>() : nullptr) {
            unit->TryConnectTo(crew, raft, true);
        }
    }
}

}  // namespace Voral::Balance
