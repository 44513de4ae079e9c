/*
 * Checks the path search on ships whose decks are given as lists of cells, from its distance and
 * heap helpers up to queued requests answered through callbacks. Tests either call FindPath
 * directly or go through Ask, which queues a request and collects the answer in `answers` while
 * frames run. For random decks the cost of the found path, read from the parent links in the grid,
 * is compared with an independent Dijkstra search. The closest-raft query is tested on the same
 * fixture. A deck has to be made before anything else, since it sets the `ship` pointer the other
 * helpers use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/ConnectSystem.h"
#include "game/core/Raft.h"
#include "game/core/Ship.h"
#include "game/pathfinding/FindClosestRaftSystem.h"
#include "game/pathfinding/Grid.h"
#include "game/pathfinding/Heap.h"
#include "game/pathfinding/PathRequestManager.h"
#include "game/pathfinding/Pathfinding.h"
#include "tests/core/ShipKit.h"

namespace Core = Voral::Core;
namespace Path = Voral::Pathfinding;
using Engine::Vector3;

namespace {

using Cell = std::pair<int, int>;

Vector3 At(Cell cell) {
    return {2.0f * static_cast<float>(cell.first), 0.0f, 2.0f * static_cast<float>(cell.second)};
}

// A ship whose deck is exactly the given cells (tiles made as its children before the ship, as the
// vessel templates do), carrying the path search, the closest-raft query and a connection system.
class PathSearch : public Tests::ShipWorld {
protected:
    void MakeDeck(const std::vector<Cell>& cells) {
        Engine::GameObject& root = Engine::GameObject::Create("ship");
        std::vector<Core::Raft*> rafts;
        for (const Cell& cell : cells) {
            rafts.push_back(Engine::GameObject::Instantiate("Rafts/Raft", At(cell), Engine::kIdentityRotation,
                                                            &root.GetTransform())
                                .GetComponent<Core::Raft>());
        }
        ship = &root.AddComponent<Core::Ship>(std::vector{Tests::Saved<Core::ConnectSystem>(),
                                                          Tests::Saved<Path::Pathfinding>(),
                                                          Tests::Saved<Path::FindClosestRaftSystem>()});
        // Rafts are listed in the order of `cells`, so ship->Rafts[i] is the tile at cells[i];
        // tests rely on this index to pick a tile.
        for (Core::Raft* raft : rafts) {
            ship->Rafts.emplace_back(raft);
        }
        Frames(1);
    }

    struct Answer {
        std::vector<Vector3> path;
        bool success = false;
        long frame = 0;
    };
    // Asks for a path; the answer lands in `answers`, with the frame it came in.
    void Ask(Cell from, Cell to) {
        ship->GetSystem<Path::PathRequestManager>().RequestPath(
            At(from), At(to), [this](const std::vector<Vector3>& path, bool success) {
                answers.push_back({path, success, Engine::Time::FrameCount()});
            });
    }
    int PathCost(Cell from, Cell to);

    Core::Ship* ship = nullptr;
    std::vector<Answer> answers;
};

// The cost of the path the search finds, summed along its parents, as the table holds it.
int PathSearch::PathCost(Cell from, Cell to) {
    Path::Grid& grid = ship->GetSystem<Path::Grid>();
    std::vector<Vector3> waypoints;
    if (!ship->GetSystem<Path::Pathfinding>().FindPath(At(from), At(to), waypoints)) {
        // Matches the value CheapestCost gives for an unreachable target, so the two results
        // compare equal on a deck without a way.
        return -1;
    }
    int cost = 0;
    const Path::Node* start = &grid.NodeFromLocal(At(from));
    // Parents lead from the target back to the start, and nodes are compared by address. The links
    // are those of the latest search, so they are read before another search or a rebuild can
    // change them.
    for (const Path::Node* at = &grid.NodeFromLocal(At(to)); at != start; at = at->parent) {
        cost += Path::Grid::GetDistance(*at, *at->parent);
    }
    return cost;
}

// The cheapest cost by plain Dijkstra over the same cells and steps; -1 without a way.
int CheapestCost(const std::vector<Cell>& deck, Cell from, Cell to) {
    std::map<Cell, int> best{{from, 0}};
    using Entry = std::pair<int, Cell>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0, from});
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        if (cell == to) {
            return cost;
        }
        // A cell is pushed again whenever a cheaper way to it turns up, and the older entry stays
        // in the queue; an entry dearer than the best known cost is such a leftover.
        if (cost > best[cell]) {
            continue;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Cell next{cell.first + dx, cell.second + dy};
                // Only the cell a step leads to has to be in the deck. A diagonal step is allowed
                // even if both cells beside it are absent, and the search under test must follow
                // the same rule for the costs to agree.
                if ((dx == 0 && dy == 0) || std::find(deck.begin(), deck.end(), next) == deck.end()) {
                    continue;
                }
                const int reached = cost + (dx != 0 && dy != 0 ? 14 : 10);
                const auto seen = best.find(next);
                if (seen == best.end() || reached < seen->second) {
                    best[next] = reached;
                    open.push({reached, next});
                }
            }
        }
    }
    return -1;
}

TEST(PathNodes, DistancesCountFourteenADiagonalAndTenAStraightStep) {
    const Path::Node origin(true, Vector3(0.0f), 0, 0);
    // Offset (3, 1) is one diagonal and two straight steps, 14 + 20 = 34; (2, 2) is two diagonals,
    // 28 in either direction.
    EXPECT_EQ(Path::Grid::GetDistance(origin, Path::Node(true, Vector3(0.0f), 3, 1)), 34);
    EXPECT_EQ(Path::Grid::GetDistance(origin, Path::Node(true, Vector3(0.0f), 2, 2)), 28);
    EXPECT_EQ(Path::Grid::GetDistance(Path::Node(true, Vector3(0.0f), 2, 2), origin), 28);
}

TEST(PathHeap, TakesTheCheapestFirstTheLowerEstimateOnATieAndResortsALoweredCost) {
    std::vector<Path::Node> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.emplace_back(true, Vector3(0.0f), i, 0);
    }
    const int g[] = {50, 30, 40, 30, 60, 70};
    const int h[] = {0, 5, 0, 2, 0, 0};
    Path::Heap<Path::Node> heap(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].gCost = g[i];
        nodes[i].hCost = h[i];
        heap.Add(nodes[i]);
    }
    ASSERT_TRUE(heap.Contains(nodes[5]));
    // The sums of g and h are 50, 35, 40, 32, 60 and 70, so node 5 starts as the dearest. Its cost
    // drops to 1, and UpdateItem has to follow the change for the heap to move it to the front.
    nodes[5].gCost = 1;
    heap.UpdateItem(nodes[5]);

    std::vector<int> order;
    while (heap.Count() > 0) {
        order.push_back(heap.RemoveFirst().gridX);
    }
    // 5 (1), 3 (32, h 2), 1 (35), 2 (40), 0 (50), 4 (60)
    EXPECT_THAT(order, testing::ElementsAre(5, 3, 1, 2, 0, 4));
    EXPECT_FALSE(heap.Contains(nodes[0]));
}

TEST_F(PathSearch, AnLShapedDeckTurnsAtItsCornerAndNeverNamesTheTarget) {
    MakeDeck({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    Ask({0, 0}, {2, 2});
    Frames(2);

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    // The route is (0, 0), (1, 0), (2, 1), (2, 2): the diagonal costs 14 against 20 by way of (2,
    // 0), so it cuts the corner. Both waypoints are cells where the direction changes.
    EXPECT_THAT(answers[0].path, testing::ElementsAre(At({1, 0}), At({2, 1})));
}

TEST_F(PathSearch, AStraightRunYieldsTheCellBeforeTheTargetAndOneStepNothing) {
    MakeDeck({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    std::vector<Vector3> waypoints;
    auto& search = ship->GetSystem<Path::Pathfinding>();
    ASSERT_TRUE(search.FindPath(At({0, 0}), At({3, 0}), waypoints));
    // Cell (1, 0) is left out because the direction does not change there, while the cell before
    // the target is named even without a turn.
    EXPECT_THAT(waypoints, testing::ElementsAre(At({2, 0})));
    ASSERT_TRUE(search.FindPath(At({0, 0}), At({1, 0}), waypoints));
    EXPECT_TRUE(waypoints.empty());
}

TEST_F(PathSearch, FoundPathsAreTheCheapestOnRandomDecks) {
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        Engine::Random::InitState(seed);
        std::vector<Cell> deck{{0, 0}, {11, 11}};
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 12; ++y) {
                // The random value is drawn first, also for the two fixed corners, so a deck uses
                // 144 draws; testing the corners earlier would shift the sequence and change the
                // decks these seeds give.
                if (Engine::Random::Value() < 0.7f && !(x == 0 && y == 0) && !(x == 11 && y == 11)) {
                    deck.push_back({x, y});
                }
            }
        }
        MakeDeck(deck);
        EXPECT_EQ(PathCost({0, 0}, {11, 11}), CheapestCost(deck, {0, 0}, {11, 11})) << "seed " << seed;
        Engine::Object::Destroy(&ship->GetGameObject());
        Frames(1);
    }
}

TEST_F(PathSearch, ThreeRequestsOfOneFrameAreAnsweredInOrderAFrameApart) {
    MakeDeck({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    Ask({0, 0}, {2, 2});
    Ask({2, 2}, {0, 0});
    Ask({0, 0}, {1, 0});
    Frames(6);

    ASSERT_EQ(answers.size(), 3u);
    EXPECT_THAT(answers[0].path, testing::ElementsAre(At({1, 0}), At({2, 1})));
    EXPECT_THAT(answers[1].path, testing::ElementsAre(At({2, 1}), At({1, 0})));
    // A single step gives an empty path with success set, so only the flag tells it apart from a
    // failed search.
    EXPECT_TRUE(answers[2].path.empty());
    EXPECT_TRUE(answers[2].success);
    EXPECT_GT(answers[1].frame, answers[0].frame);
    EXPECT_GT(answers[2].frame, answers[1].frame);
}

TEST_F(PathSearch, AnUnwalkableEndOrNoWayAcrossAnswersNoPathAFrameLater) {
    MakeDeck({{0, 0}, {1, 0}, {3, 0}});
    // Cell (2, 0) lies within the bounds 0 to 3 but holds no raft. Cell (3, 0) holds one, yet the
    // gap leaves no step leading to it from (1, 0).
    Ask({0, 0}, {2, 0});
    Ask({0, 0}, {3, 0});
    Frames(4);
    ASSERT_EQ(answers.size(), 2u);
    for (const Answer& answer : answers) {
        EXPECT_FALSE(answer.success);
        EXPECT_TRUE(answer.path.empty());
    }
}

TEST_F(PathSearch, ARebuildBetweenTheSearchAndItsAnswerLeavesTheAnswerWhole) {
    MakeDeck({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    Ask({0, 0}, {2, 2});
    // Widening the bounds makes every node of the table anew before the answer's frame.
    Core::Raft& loose = MakeRaft("loose", ship->Rafts[2]->WorldPosition() + Vector3(2.5f, 0.0f, 0.0f));
    ship->GetSystem<Core::ConnectSystem>().RaftConnect(*ship->Rafts[2], loose);
    // The deck ended at column 2 and the loose raft lands in column 3. Without this widening there
    // would be no rebuild and the test would prove nothing.
    ASSERT_EQ(ship->GetSystem<Path::Grid>().lattice.xmax, 3);
    Frames(2);

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_THAT(answers[0].path, testing::ElementsAre(At({1, 0}), At({2, 1})));
}

TEST_F(PathSearch, ASearchStoppedBySwitchingTheShipOffAnswersNoPathAndFreesTheQueue) {
    MakeDeck({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    Ask({0, 0}, {2, 2});
    Ask({2, 2}, {0, 0});
    // No frame has passed since the two requests, so both still wait for an answer; each callback
    // has to be called with a failure rather than be dropped.
    ship->GetGameObject().SetActive(false);
    Frames(2);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_FALSE(answers[1].success);
    EXPECT_FALSE(ship->GetSystem<Path::PathRequestManager>().IsProcessingPath());

    ship->GetGameObject().SetActive(true);
    Ask({0, 0}, {2, 2});
    Frames(2);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[2].success);
}

TEST_F(PathSearch, TheClosestRaftIsRememberedNearTheLastPointAndForgottenWhenItGoes) {
    MakeDeck({{0, 0}, {1, 0}, {2, 0}});
    auto& query = ship->GetSystem<Path::FindClosestRaftSystem>();
    auto any = [](const Core::Raft&) { return true; };
    Core::Raft* far = ship->Rafts[2].Get();
    EXPECT_EQ(query.GetClosestRaft(far->WorldPosition() + Vector3(0.5f, 0.0f, 0.0f), any), far);
    // Within a unit of the last point the last answer stands, while it exists.
    EXPECT_EQ(query.GetClosestRaft(far->WorldPosition() + Vector3(-0.4f, 0.0f, 0.0f), any), far);
    Engine::Object::Destroy(&far->GetGameObject());
    Frames(1);
    // This point is still within a unit of the last one, but the remembered raft is gone, so the
    // query has to search again. The tile at x = 4 was destroyed, which leaves the one at x = 2 as
    // the nearest.
    EXPECT_EQ(query.GetClosestRaft(At({2, 0}), any), ship->Rafts[1].Get());
    // No raft nearer is accepted: the first raft, even though it is refused too.
    auto none = [](const Core::Raft&) { return false; };
    EXPECT_EQ(query.GetClosestRaft(At({1, 5}), none), ship->Rafts[0].Get());
    ship->Rafts.clear();
    // The point (10, 0, 10) is 8 units from the previous one, so the remembered raft does not
    // apply and the empty list decides the result.
    EXPECT_EQ(query.GetClosestRaft(At({5, 5}), any), nullptr);
}

}  // namespace
