// The raft templates: the tile a ship is built of, and the same tile floating loose in the sea.
#include "content/rafts/RaftTileBuilder.h"
#include "content/rafts/RaftTileDef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace Tilefleet::Content {

namespace {
void BuildRaft(Engine::GameObject& root) {
    root.SetName("Raft");
    RaftTileBuilder::Build(root, RaftTileDef::Authored());
}

void BuildLooseRaft(Engine::GameObject& root) {
    root.SetName("LooseRaft");
    RaftTileBuilder::Build(root, RaftTileDef::Authored());
}

const Engine::TemplateLibrary::Registration raft("Rafts/Raft", &BuildRaft);
const Engine::TemplateLibrary::Registration looseRaft("Rafts/LooseRaft", &BuildLooseRaft);
}  // namespace

}  // namespace Tilefleet::Content
