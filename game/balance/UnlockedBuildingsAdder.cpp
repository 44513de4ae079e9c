/*
 * Lays the player's unlocked buildings out as rafts in rings around the adder, each with a timed
 * effect. Start runs Check, whose routine walks the unlock order once; an unlock by video arrives
 * later through the UnlockableEntities event and AddRaft, which starts a routine for that single
 * raft. Both routines place rafts through Make and share allCounter, so a raft from either moves
 * the next position on for both. Awake has to run before AddRaft can find an adder.
 */
#include "game/balance/UnlockedBuildingsAdder.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/balance/PPSave.h"
#include "game/balance/UnlockableEntities.h"

namespace Voral::Balance {

namespace {

// Ring offsets in units of the spacing, as (right, forward): the first ring around the adder, then
// the border of the 5 x 5 square, both going round from straight behind through the left.
constexpr std::array<Engine::Vector2, 8> kFirstRing{
    {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}};
constexpr std::array<Engine::Vector2, 16> kSecondRing{{{0, -2},
                                                       {-1, -2},
                                                       {-2, -2},
                                                       {-2, -1},
                                                       {-2, 0},
                                                       {-2, 1},
                                                       {-2, 2},
                                                       {-1, 2},
                                                       {0, 2},
                                                       {1, 2},
                                                       {2, 2},
                                                       {2, 1},
                                                       {2, 0},
                                                       {2, -1},
                                                       {2, -2},
                                                       {1, -2}}};

// Every third raft (counter values 2, 5, 8, ...) is a plain one.
bool IsEmptyRaftTurn(int counter) {
    return counter % 3 == 2;
}

}  // namespace

// The adder that wakes last takes over _instance, and AddRaft then works on that one.
void UnlockedBuildingsAdder::Awake() {
    _instance = this;
    UnlockableEntities::OnBuildingUnlockedByAds.Add(this, &UnlockedBuildingsAdder::OnBuildingUnlockedByAds);
}

void UnlockedBuildingsAdder::Start() {
    Check();
}

void UnlockedBuildingsAdder::OnDestroy() {
    // A later adder may have taken over _instance by now and must stay reachable, so the entry is
    // cleared only when it is this adder's own.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void UnlockedBuildingsAdder::Check() {
    ShowEffect(false);
    StartRoutine(BringUnlocked());
}

void UnlockedBuildingsAdder::AddRaft(const std::string& raftTemplate) {
    if (UnlockedBuildingsAdder* adder = _instance.Get()) {
        adder->StartRoutine(adder->BringOne(raftTemplate));
    }
}

void UnlockedBuildingsAdder::OnBuildingUnlockedByAds(const Unlockables::UnlockableBuilding& building) {
    AddRaft(building.RaftTemplate);
}

Engine::Vector3 UnlockedBuildingsAdder::CalculateSpawnPos(float spawnOffset) const {
    // Counts 0 to 7 take the first ring, 8 to 23 the second, and from 24 on the second ring is
    // used again from its start. The offset goes to x and z without the adder's rotation: count 9
    // gives kSecondRing[1], (-1, -2), which at a spacing of 2.15 is (-2.15, 0, -4.3) from the
    // adder.
    const Engine::Vector2 offset =
        allCounter < static_cast<int>(kFirstRing.size())
            ? kFirstRing[static_cast<std::size_t>(allCounter)]
            : kSecondRing[static_cast<std::size_t>(allCounter - static_cast<int>(kFirstRing.size())) %
                          kSecondRing.size()];
    return GetTransform().Position() + Engine::Vector3(offset.x, 0.0f, offset.y) * spawnOffset;
}

Engine::Routine UnlockedBuildingsAdder::BringUnlocked() {
    PPSave& save = UnlockableEntities::Instance().GetSave();
    const auto& order = save.UnlockOrder();
    // The length is read once, so entries added to the order during the waits are not walked.
    const int length = static_cast<int>(order.size());
    const Engine::WaitForSeconds apart{kSecondsApart};
    for (int i = 0; i < length;) {
        if (uBuildingsCounter < length &&
            save.IsUnlocked(Personality::Player, order[static_cast<std::size_t>(i)])) {
            const bool empty = IsEmptyRaftTurn(allCounter);
            // The plain raft takes this ring position; the building goes on the next one.
            const Engine::Vector3 at =
                Make(empty ? _emptyRaft : order[static_cast<std::size_t>(i)].RaftTemplate);
            uBuildingsCounter += empty ? 0 : 1;
            ShowEffect(true, at);
            co_await apart;
            ShowEffect(false);
            if (empty) {
                // Staying on the same i gives this building its raft next. With three unlocked
                // buildings and nothing else brought meanwhile, the first two take counts 0 and 1,
                // the plain raft count 2 and the third building count 3.
                continue;
            }
        }
        ++i;
    }
}

// The name is taken by value because the coroutine goes on after AddRaft has returned, when the
// caller's string may be gone.
Engine::Routine UnlockedBuildingsAdder::BringOne(std::string raftTemplate) {
    const Engine::WaitForSeconds apart{kSecondsApart};
    if (IsEmptyRaftTurn(allCounter)) {
        ShowEffect(true, Make(_emptyRaft));
        co_await apart;
        ShowEffect(false);
    }
    const Engine::Vector3 at = Make(raftTemplate);
    ++uBuildingsCounter;
    ShowEffect(true, at);
    co_await apart;
    ShowEffect(false);
}

Engine::Vector3 UnlockedBuildingsAdder::Make(const std::string& raftTemplate) {
    // The position is read before the count goes up, so the first raft lands at ring entry 0. A
    // missing template still uses up its position and count.
    const Engine::Vector3 at = CalculateSpawnPos(defaultSpawnOffset);
    ++allCounter;
    if (Engine::TemplateLibrary::Has(raftTemplate)) {
        Engine::GameObject::Instantiate(raftTemplate, at);
    } else {
        Engine::Log::Error("UnlockedBuildingsAdder: no raft template '" + raftTemplate +
                           "'; none is brought");
    }
    return at;
}

void UnlockedBuildingsAdder::ShowEffect(bool shown, Engine::Vector3 at) {
    Engine::GameObject* effect = _spawnEffect.Get();
    if (effect == nullptr) {
        return;
    }
    if (shown) {
        // Moved before it is switched on, so that it starts at the new raft; hiding ignores the
        // position.
        effect->GetTransform().SetPosition(at);
    }
    effect->SetActive(shown);
}

}  // namespace Voral::Balance
