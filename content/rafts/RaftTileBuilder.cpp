#include "content/rafts/RaftTileBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "content/rafts/RaftTileDef.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/core/Raft.h"
#include "game/pathfinding/NodeToRaft.h"
#include "game/core/RaftSide.h"

namespace Tilefleet::Content {

namespace {
using Engine::GameObject;
using Engine::Vector3;
using Voral::Core::GameLayers;

struct Edge {
    const char* name;
    Vector3 outward;
};
// Their order settles ties between equally near sides.
constexpr std::array<Edge, 4> kEdges{{
    {"Front", {0.0f, 0.0f, 1.0f}},
    {"Right", {1.0f, 0.0f, 0.0f}},
    {"Back", {0.0f, 0.0f, -1.0f}},
    {"Left", {-1.0f, 0.0f, 0.0f}},
}};

void AddMesh(GameObject& object, const std::string& mesh, Vector3 size) {
    object.AddComponent<Engine::MeshFilter>().SetMesh(Engine::Mesh::Create(mesh, Vector3(0.0f), size));
    object.AddComponent<Engine::MeshRenderer>();
}

// The side object sits at the edge's centre facing the water (its +z outward), so its rail and its
// trigger are laid out alike for every edge: along its x, across its z.
Voral::Core::RaftSide& AddSide(GameObject& root, const Edge& edge, const RaftTileDef& def) {
    GameObject& object = GameObject::Create(edge.name, &root.GetTransform());
    object.SetLayer(GameLayers::RaftSide);
    object.GetTransform().SetLocalPosition(edge.outward * (def.Size * 0.5f));
    object.GetTransform().SetLocalRotation(Engine::Mathf::LookRotation(edge.outward));
    const Vector3 size(def.SideTriggerLength, def.DeckHeight, def.SideTriggerThickness);
    auto& trigger = object.AddComponent<Engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(size);
    trigger.SetEnabled(false);
    AddMesh(object, def.RailMesh, size);
    // Last: the side takes its offset, trigger and meshes from its object.
    return object.AddComponent<Voral::Core::RaftSide>();
}
}  // namespace

void RaftTileBuilder::Build(GameObject& root, const RaftTileDef& def) {
    root.SetTag(GameLayers::RaftTag);
    root.SetLayer(GameLayers::Raft);
    root.AddComponent<Engine::BoxCollider>().SetSize({def.Size, def.DeckHeight, def.Size});

    GameObject& tileMesh = GameObject::Create("TileMesh", &root.GetTransform());
    AddMesh(tileMesh, def.TileMesh, {def.Size, def.DeckHeight, def.Size});

    std::vector<Voral::Core::RaftSide*> sides;
    for (const Edge& edge : kEdges) {
        sides.push_back(&AddSide(root, edge, def));
    }
    auto& raft = root.AddComponent<Voral::Core::Raft>();
    raft.TileMesh = tileMesh.GetComponent<Engine::MeshFilter>();
    raft.SetSides(std::move(sides));
    raft.SetContainerAsDefault();
    // The tile's place in a walkability table, for ships that carry path search.
    root.AddComponent<Voral::Pathfinding::NodeToRaft>();
}

}  // namespace Tilefleet::Content
