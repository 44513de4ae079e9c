/*
 * Serves skin lookups to code that holds no reference to the collector: Awake publishes the
 * instance, and the static methods read it on every call. Lookups by id go through At, so callers
 * may pass a stored id without checking it, but must be ready for null. What they get shares
 * ownership of the table's entry.
 */
#include "game/skins/SkinCollector.h"

#include "engine/render/Material.h"

namespace Voral::Skins {

namespace {
// With 3 entries, id 2 gives entry 2, while -1 and 3 give entry 0. The empty table is handled
// first, since it has no entry 0 to fall back on.
template <class T>
T At(const std::vector<T>& table, int id) {
    if (table.empty()) {
        return nullptr;
    }
    const bool inside = id >= 0 && static_cast<std::size_t>(id) < table.size();
    return table[inside ? static_cast<std::size_t>(id) : 0];
}
}  // namespace

void SkinCollector::Awake() {
    // The last collector to wake is the one the lookups use.
    _instance = this;
}

std::shared_ptr<Engine::Material> SkinCollector::GetColor(int id) {
    const SkinCollector* self = Instance();
    return self != nullptr ? At(self->Skins, id) : nullptr;
}

std::shared_ptr<Engine::Material> SkinCollector::GetDefaultSkin() {
    const SkinCollector* self = Instance();
    return self != nullptr ? self->DefaultSkins : nullptr;
}

std::shared_ptr<Engine::Material> SkinCollector::GetColorUnit(int id) {
    const SkinCollector* self = Instance();
    // Clamped by its own table's size: with 5 raft colours but 3 unit colours, id 4 pairs raft
    // colour 4 with unit colour 0.
    return self != nullptr ? At(self->SkinsUnit, id) : nullptr;
}

std::shared_ptr<Engine::Material> SkinCollector::GetDefaultSkinUnit() {
    const SkinCollector* self = Instance();
    return self != nullptr ? self->DefaultSkinUnit : nullptr;
}

std::shared_ptr<Engine::Material> SkinCollector::GetDeck() {
    const SkinCollector* self = Instance();
    return self != nullptr ? self->DeckMaterial : nullptr;
}

std::shared_ptr<const Engine::Mesh> SkinCollector::GetColorRaftMesh(int id) {
    const SkinCollector* self = Instance();
    return self != nullptr ? At(self->SkinInfoRaftMesh.skinmesh, id) : nullptr;
}

std::shared_ptr<const Engine::Mesh> SkinCollector::GetDefaultRaftMesh() {
    return GetColorRaftMesh(0);
}

int SkinCollector::ColorCount() {
    const SkinCollector* self = Instance();
    return self != nullptr ? static_cast<int>(self->Skins.size()) : 0;
}

int SkinCollector::RaftMeshCount() {
    const SkinCollector* self = Instance();
    return self != nullptr ? static_cast<int>(self->SkinInfoRaftMesh.skinmesh.size()) : 0;
}

int SkinCollector::Hats() {
    const SkinCollector* self = Instance();
    return self != nullptr ? self->HatCount : 0;
}

}  // namespace Voral::Skins
