#pragma once
#include <string>

#include "content/scenes/StageSea.h"
#include "game/balance/Generator.h"
#include "game/balance/StageSetting.h"
#include "tests/core/ShipKit.h"

// The stage generator at sea: the scene's generator and boss generator built as the game builds
// them, with stages made to measure.
namespace Tests {

class StageWorld : public ShipWorld {
protected:
    StageWorld();
    ~StageWorld() override;

    // A stage with one plain raft and the swimmer in its bags, no countdown and no boss.
    static Voral::Balance::StageSetting Stage(int gameArea);
    // The sea with one level whose five stages are all `stage`.
    Tilefleet::Content::StageSea::Layout Sea(const Voral::Balance::StageSetting& stage);
    // A camera high above the origin looking straight down, so that a small sea is all on screen.
    static void CameraOverSea();
    // Direct children of the generator that carry a T (what a stage placed loose).
    template <class T>
    int Loose() const;
    // The stand-in arrangements for the hand-made boss names, where the content has none: a boss
    // ship at the centre of a container of radius `kBossRadius`.
    static void EnsureBossTemplates();

public:
    static constexpr float kBossRadius = 6.0f;

protected:
    Tilefleet::Content::StageSea::Layout sea;

private:
    float _maxAreaSize;
    float _generatorArea;
};

template <class T>
int StageWorld::Loose() const {
    int count = 0;
    Engine::GameObject& root = sea.generator->GetGameObject();
    for (int i = 1; i < root.ChildCount(); ++i) {
        const Engine::GameObject& child = root.GetChild(i);
        count += !child.IsDestroyRequested() && child.GetComponent<T>() != nullptr ? 1 : 0;
    }
    return count;
}

}  // namespace Tests
