#pragma once

namespace Voral::Skins {
class SkinCollector;
}

namespace Tilefleet::Content {

struct SkinsData;

// The scene's skin collector, made from data/skins.json (or the data given) into the active scene:
// one material per raft and unit colour, the deck's, the disabled ship's and the dead unit's, the
// raft meshes and the number of hats.
class SkinCollectorBuilder {
public:
    SkinCollectorBuilder() = delete;
    static Voral::Skins::SkinCollector& Build();
    static Voral::Skins::SkinCollector& Build(const SkinsData& data);
};

}  // namespace Tilefleet::Content
