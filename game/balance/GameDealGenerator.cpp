/*
 * Rolls the chance of each active deal and, for those that pass, draws off-screen nodes from the
 * generator's empty list and puts the deal's objects on them. A used node moves to NonEmptyNodes.
 * When the player takes an object, its event is passed on to the deal.
 */
#include "game/balance/GameDealGenerator.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/balance/Generator.h"
#include "game/mapdeal/Deal.h"
#include "game/mapdeal/MapDealObject.h"
#include "game/mapdeal/MapDealSystem.h"

namespace Voral::Balance {

namespace {
// Both ends belong to the band, so -0.1 and 1.1 still count as near the screen.
bool InsideBand(float viewport) {
    return viewport >= -GameDealGenerator::kViewportMargin &&
           viewport <= 1.0f + GameDealGenerator::kViewportMargin;
}
}  // namespace

void GameDealGenerator::Generate(Generator& generator) {
    if (!_dealSystem) {
        return;
    }
    for (const Engine::Ref<MapDeal::Deal>& listed : _dealSystem->Deals) {
        MapDeal::Deal* deal = listed.Get();
        if (deal != nullptr && deal->Active && deal->DealChance > Engine::Random::Value()) {
            SpawnDeal(generator, *deal);
        }
    }
}

bool GameDealGenerator::NodeTest(const Generator& generator, const World::Node& node) {
    const Engine::Vector3 viewport = generator.GetNodeOnViewport(node);
    // One axis inside the band is enough to refuse a node, so one straight above the screen is
    // refused as well.
    if (InsideBand(viewport.x) || InsideBand(viewport.y)) {
        return false;
    }
    // With CurrentSize 40 the node must lie more than 35 from the origin.
    return glm::length(node.Position) > static_cast<float>(generator.CurrentSize - kEdgeClearance);
}

World::Node* GameDealGenerator::DrawNode(const Generator& generator) const {
    // Refused nodes stay in the list and may be drawn again, so null does not prove that no node
    // would fit.
    for (int i = 0; i < kNodeTries && !generator.EmptyNodes.empty(); ++i) {
        World::Node* node = generator.EmptyNodes[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(generator.EmptyNodes.size())))];
        if (NodeTest(generator, *node)) {
            return node;
        }
    }
    return nullptr;
}

void GameDealGenerator::SpawnDeal(Generator& generator, MapDeal::Deal& deal) {
    const Engine::Ref<MapDeal::Deal> dealRef(&deal);
    for (int i = 0; i < deal.DealObjectCount; ++i) {
        World::Node* node = DrawNode(generator);
        if (node == nullptr) {
            continue;
        }
        Engine::GameObject* placed = deal.InstantiateObject(GetTransform());
        if (placed == nullptr) {
            // A deal that cannot make its object is given up whole, before a node has been used.
            return;
        }
        std::erase(generator.EmptyNodes, node);
        generator.NonEmptyNodes.push_back(node);
        node->SetObject(placed);
        MapDeal::MapDealObject* object = placed->GetComponent<MapDeal::MapDealObject>();
        if (object == nullptr) {
            continue;
        }
        const Engine::Ref<MapDeal::MapDealObject> objectRef(object);
        // The handler keeps Refs and tests both, since the deal or the object may be gone when the
        // event comes.
        object->OnPlayerTook.Add(Engine::Ref<Engine::Object>(object), [dealRef, objectRef] {
            if (dealRef && objectRef) {
                dealRef->DealEvent.Raise(*objectRef);
            }
        });
    }
}

}  // namespace Voral::Balance
