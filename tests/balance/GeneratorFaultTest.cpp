#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "game/balance/EnemyGenerator.h"
#include "game/balance/Generator.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "tests/balance/StageKit.h"

using Engine::GameObject;
using Engine::Vector3;
using Voral::Balance::StageSetting;

namespace {

class StageGeneratorFaults : public Tests::StageWorld {
protected:
    Voral::Balance::Generator& Gen() { return *sea.generator; }
};

TEST_F(StageGeneratorFaults, ASmallSeaAllOnScreenStillGetsItsEnemyAtTheNodeFarthestFromTheCentre) {
    CameraOverSea();
    StageSetting stage = Stage(3);
    stage.EnemesCount = 1;
    stage.EnemySize = 2;
    Sea(stage);
    Gen().StartStage(0, 0);
    auto* module = Gen().GetGameObject().GetComponent<Voral::Balance::EnemyGenerator>();
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(module->Enemes().size(), 1u);
    // Seen from straight above the origin, the nodes of the grid's outer rows (x or z at -3) lie
    // farthest from the screen's centre; eleven draws from the seven free nodes find one of them.
    const Vector3 at = module->Enemes()[0]->GetTransform().Position();
    EXPECT_GE(glm::length(Engine::Vector2(at.x, at.z)), 3.1f);
}

}  // namespace
