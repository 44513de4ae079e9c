/*
 * Builds a small ship in a live scene, bolts rafts onto it and checks which raft the GridRaft
 * table returns for a ship-local position. The fixture makes the ship with one tile; the tests
 * extend it through the connection system and then read the table's bounds and position queries.
 * Cells are 2 units wide, so an offset of 2.5 lands one cell away. A new raft is found only once
 * the table has been rebuilt, so the order of connecting and querying matters.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/ConnectSystem.h"
#include "game/pathfinding/GridRaft.h"
#include "tests/core/ShipKit.h"

namespace Core = Voral::Core;
using Engine::Vector3;
using Voral::Pathfinding::GridRaft;

namespace {

class DeckGrid : public Tests::ShipWorld {
protected:
    // A ship whose first tile is its child before the ship is made, as the vessel templates do.
    DeckGrid() {
        Engine::GameObject& root = Engine::GameObject::Create("ship");
        first = &Engine::GameObject::Instantiate("Rafts/Raft", Vector3(0.0f), Engine::kIdentityRotation,
                                                 &root.GetTransform())
                     .GetComponent<Core::Raft>()
                     ->GetGameObject();
        ship = &root.AddComponent<Core::Ship>(
            std::vector{Tests::Saved<Core::ConnectSystem>(), Tests::Saved<GridRaft>()});
        // The child tile is entered in the ship's raft list by hand, and the frame that follows
        // lets the ship and its systems run once, so a test body starts with a table that already
        // holds this tile.
        ship->Rafts.emplace_back(first->GetComponent<Core::Raft>());
        Frames(1);
    }

    GridRaft& Grid() const { return ship->GetSystem<GridRaft>(); }
    Core::Raft& FirstRaft() const { return *first->GetComponent<Core::Raft>(); }
    // A loose raft bolted on next to `self` on the side nearest to `towards` (local offset).
    Core::Raft& Connect(Core::Raft& self, Vector3 towards) {
        Core::Raft& other = MakeRaft("loose", self.WorldPosition() + towards);
        ship->GetSystem<Core::ConnectSystem>().RaftConnect(self, other);
        return other;
    }

    Core::Ship* ship = nullptr;
    Engine::GameObject* first = nullptr;
};

TEST_F(DeckGrid, TheTableStartsWithTheShipsOwnTiles) {
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(0.3f, 0.5f, -0.4f)), &FirstRaft());
    EXPECT_EQ(Grid().GridSizeX(), 1);
    EXPECT_EQ(Grid().GridSizeY(), 1);
}

TEST_F(DeckGrid, ARaftBeyondXmaxWidensTheTableAndEntersIt) {
    Core::Raft& right = Connect(FirstRaft(), Vector3(2.5f, 0.0f, 0.0f));
    EXPECT_EQ(Grid().lattice.xmax, 1);
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(2.0f, 0.0f, 0.0f)), &right);
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(0.0f, 0.0f, 0.0f)), &FirstRaft());
}

TEST_F(DeckGrid, ARaftBelowYminWithXInsideWidensYmin) {
    Core::Raft& back = Connect(FirstRaft(), Vector3(0.0f, 0.0f, -2.5f));
    EXPECT_EQ(Grid().lattice.ymin, -1);
    EXPECT_EQ(Grid().lattice.xmin, 0);
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(0.0f, 0.0f, -2.0f)), &back);
}

TEST_F(DeckGrid, ANewRaftInsideTheBoundsStaysOutOfTheTableUntilAWideningConnectionRebuildsIt) {
    Core::Raft& right = Connect(FirstRaft(), Vector3(2.5f, 0.0f, 0.0f));
    Core::Raft& front = Connect(FirstRaft(), Vector3(0.0f, 0.0f, 2.5f));
    // (0, 1) and (1, 1) are now both in the bounds.
    Core::Raft& corner = Connect(right, Vector3(0.0f, 0.0f, 2.5f));
    ASSERT_EQ(Grid().lattice.ymax, 1);
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(0.0f, 0.0f, 2.0f)), &front);
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(2.0f, 0.0f, 2.0f)), nullptr);

    // This raft lands in x cell 2, past the xmax of 1, so the whole table is built again and picks
    // up the raft at (1, 1) that the connection before it left out.
    Connect(right, Vector3(2.5f, 0.0f, 0.0f));

    EXPECT_EQ(Grid().NodeFromLocal(Vector3(2.0f, 0.0f, 2.0f)), &corner);
}

TEST_F(DeckGrid, PositionsOutsideAreClampedToTheBorderCell) {
    Core::Raft& right = Connect(FirstRaft(), Vector3(2.5f, 0.0f, 0.0f));
    // 50 / 2 is cell 25, cut to the xmax of 1, and -50 / 2 is cell -25, cut to the ymin of 0.
    EXPECT_EQ(Grid().CoordFromLocal(Vector3(50.0f, 0.0f, -50.0f)), std::make_pair(1, 0));
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(50.0f, 0.0f, 0.0f)), &right);
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(-50.0f, 0.0f, 0.0f)), &FirstRaft());
    // The remembered position is the one passed in, before any clamping.
    EXPECT_EQ(Grid().LastCall(), Vector3(-50.0f, 0.0f, 0.0f));
}

TEST_F(DeckGrid, CellsRoundHalvesToTheEvenNeighbour) {
    Connect(FirstRaft(), Vector3(2.5f, 0.0f, 0.0f));
    // 1.0 / 2 = 0.5 rounds to cell 0, 3.0 / 2 = 1.5 to cell 2, clamped to 1.
    EXPECT_EQ(Grid().CoordFromLocal(Vector3(1.0f, 0.0f, 0.0f)).first, 0);
    EXPECT_EQ(Grid().CoordFromLocal(Vector3(1.02f, 0.0f, 0.0f)).first, 1);
}

TEST_F(DeckGrid, OfTwoRaftsInOneCellTheLaterRegisteredWins) {
    Core::Raft& right = Connect(FirstRaft(), Vector3(2.5f, 0.0f, 0.0f));
    // 0.4 / 2 = 0.2 and 0.3 / 2 = 0.15 both round to 0, which puts this raft in the first tile's
    // cell. That is inside the bounds, so registering it does not rebuild the table and CreateGrid
    // has to be called.
    Core::Raft& stray = MakeRaft("stray", Vector3(0.4f, 0.0f, 0.3f), ship);
    Grid().ConnectRaftAction(FirstRaft(), stray);
    Grid().CreateGrid();
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(0.0f)), &stray);
    EXPECT_EQ(Grid().NodeFromLocal(Vector3(2.0f, 0.0f, 0.0f)), &right);
}

}  // namespace
