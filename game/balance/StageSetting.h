#pragma once
#include <string>
#include <vector>

#include "game/balance/Bag.h"

namespace Voral::Balance {

// What one stage's sea holds: its size, the loose rafts, the drowners, the enemy ships, the chests
// and barrels, the boss and the countdown before it. Authored in data/levels.json; nothing in the
// game writes it.
struct StageSetting {
    // Half the side of the square sea in world units, and the number of world nodes per side.
    int GameArea = 10;
    // 2 x DebrisCount loose rafts are placed.
    int DebrisCount = 0;
    // Kept with the data; nothing reads it.
    int DebrisSize = 0;
    // Plain raft templates: loose rafts, ship building, help.
    Utility::Bag<std::string> Debris;
    int DrowersCount = 0;
    // Drowner (swimming unit) templates.
    Utility::Bag<std::string> Drowers;
    int EnemesCount = 0;
    // Upper bound of an enemy ship's raft-attach attempts.
    int EnemySize = 0;
    // Upper bound of the drowners placed beside each enemy ship.
    int EnemyInfluence = 0;
    int Chests = 0;
    int Mines = 0;
    // Raft-attach attempts of the generated boss; 0 means the stage has no boss.
    int BossSize = 0;
    // Drowners beside the generated boss (one less than this).
    int BossInfluence = 0;
    // Extra raft templates attached to the generated boss, in order.
    std::vector<std::string> BossDebris;
    // The template of a hand-made boss arrangement ("Bosses/Fortress"); empty for the generated boss.
    std::string Boss;
    // Seconds of countdown before the boss is called.
    int TimeBeforeBoss = 0;

    // Recomputes the accumulated weights of both bags.
    void Reoreder() {
        Debris.Reorder();
        Drowers.Reorder();
    }
};

}  // namespace Voral::Balance
