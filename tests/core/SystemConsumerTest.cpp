/*
 * Follows a ship's systems from saved record to running object. A record's full name and module
 * form a key, the registry turns the key into a type, and the ship creates, lists and initialises
 * a system of that type. Other tests add systems directly, by template type, by type record or as
 * an instance, and these ways treat duplicates differently. The probes write their calls to a
 * shared journal, which shows that initialising follows joining order while three updateable
 * systems run newest first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/json/JsonReader.h"
#include "engine/log/LogCapture.h"
#include "game/core/ConnectSystem.h"
#include "game/core/LockMoveSystem.h"
#include "game/core/MovementSystem.h"
#include "tests/core/ShipKit.h"

namespace Core = Voral::Core;
using Core::ConnectSystem;
using Core::IUpdateableSystem;
using Core::MovementSystem;
using Core::SavableSystem;
using Core::ShipSystemRegistry;
using Core::SystemType;
using Engine::LogCapture;
using Engine::LogKind;
using testing::ElementsAre;
using Tests::DerivedUpdateProbe;
using Tests::Journal;
using Tests::Saved;
using Tests::ThrownMessage;
using Tests::UpdateProbe;
using Voral::Utility::LockMoveSystem;

namespace {

// Adds nothing to the shared world, and just gives these tests their group name. The registry and
// record tests use other groups because they need no world.
class SystemConsumer : public Tests::ShipWorld {};

TEST(ShipSystemRegistry, ResolvesEachShipSystemOfTheCoreByItsSavedName) {
    for (const char* key : {"Voral.Core.MovementSystem, Voral.Core", "Voral.Core.ConnectSystem, Voral.Core",
                            "Voral.Utility.LockMoveSystem, Voral.Utility"}) {
        // The key is the full name, a comma, a space and the module, and it has to match as a
        // whole.
        const SystemType* type = ShipSystemRegistry::Find(key);
        ASSERT_NE(type, nullptr) << key;
        EXPECT_EQ(type->Key(), key);
        EXPECT_NE(type->Create(), nullptr);
    }
    EXPECT_EQ(ShipSystemRegistry::TypeOf<MovementSystem>().Name, "MovementSystem");
    // The right name with the wrong module, or with no module, answers null instead of throwing.
    EXPECT_EQ(ShipSystemRegistry::Find("Voral.Core.MovementSystem, Voral.Utility"), nullptr);
    EXPECT_EQ(ShipSystemRegistry::Find("Voral.Core.MovementSystem"), nullptr);
}

TEST(ShipSystemRegistry, RefusesANameOrATypeRegisteredTwice) {
    // Each call breaks one rule: here the name is taken, below the type is. A type may have just
    // one record, or TypeOf would have no single answer.
    EXPECT_THROW(ShipSystemRegistry::Register<UpdateProbe<'Z'>>("Voral.Core.ConnectSystem", "Voral.Core"),
                 std::logic_error);
    EXPECT_THROW(ShipSystemRegistry::Register<ConnectSystem>("Tests.Core.AnotherName", "Tests.Core"),
                 std::logic_error);
}

TEST(SavableSystem, ResolvesItsTypeFromFullNameAndModule) {
    const SavableSystem record("Movement", "Voral.Core.MovementSystem", "Voral.Core");
    // Addresses are compared, as the registry hands out one shared record per type. The short name
    // "Movement" differs from the type's own name and plays no part in the lookup.
    EXPECT_EQ(record.SavedType(), &ShipSystemRegistry::TypeOf<MovementSystem>());
    EXPECT_EQ(record.NameToCreate(), "Voral.Core.MovementSystem, Voral.Core");

    const SavableSystem fromType(ShipSystemRegistry::TypeOf<LockMoveSystem>());
    EXPECT_EQ(fromType.Name, "LockMoveSystem");
    EXPECT_EQ(fromType.FullName, "Voral.Utility.LockMoveSystem");
    EXPECT_EQ(fromType.Module, "Voral.Utility");

    const SavableSystem unknown("Sail", "Voral.Core.Sail", "Voral.Core");
    // The same unknown type gives null here but an exception from NameToCreate, so code that wants
    // to test a record without failing has to ask SavedType.
    EXPECT_EQ(unknown.SavedType(), nullptr);
    EXPECT_EQ(ThrownMessage([&] { unknown.NameToCreate(); }),
              "Could not load the saved ship system type 'Voral.Core.Sail, Voral.Core'");
}

TEST(SavableSystem, IsReadFromVesselDataByMemberName) {
    SavableSystem record;
    // The JSON keys must be spelled like the record's members; renaming a member would break
    // reading the vessel data.
    ASSERT_TRUE(Engine::JsonReader::ReadText(
        R"({"Name": "ConnectSystem", "FullName": "Voral.Core.ConnectSystem", "Module": "Voral.Core"})",
        record));
    EXPECT_EQ(record.SavedType(), &ShipSystemRegistry::TypeOf<ConnectSystem>());
}

TEST_F(SystemConsumer, ASavedListCreatesEachSystemInOrderAndInitialisesItAsItJoins) {
    Core::Ship& ship =
        MakeShip({Saved<UpdateProbe<'A'>>(), Saved<UpdateProbe<'B'>>(), Saved<UpdateProbe<'C'>>()});
    // The entries are there before a frame or step has run, so creating the ship already
    // initialises its systems.
    EXPECT_THAT(Journal(), ElementsAre("A.Init", "B.Init", "C.Init"));
    ASSERT_EQ(ship.Systems().size(), 3u);
    EXPECT_NE(dynamic_cast<UpdateProbe<'C'>*>(ship.Systems()[2]), nullptr);
    // An updateable system is also hooked into OnUpdateSystem as it joins, one entry per system.
    EXPECT_EQ(ship.OnUpdateSystem.Count(), 3u);
}

TEST_F(SystemConsumer, ThreeUpdateableSystemsRunNewestFirstOncePerPhysicsStep) {
    MakeShip({Saved<UpdateProbe<'A'>>(), Saved<UpdateProbe<'B'>>(), Saved<UpdateProbe<'C'>>()});
    // Creating the ship has already written the three Init entries; without clearing them the list
    // below would not start with an update.
    Journal().clear();
    Steps(2);
    // C joined last and runs first, the reverse of the order in which the lookups list systems.
    // Code that relies on one system updating before another depends on this.
    EXPECT_THAT(Journal(),
                ElementsAre("C.Update", "B.Update", "A.Update", "C.Update", "B.Update", "A.Update"));
}

TEST_F(SystemConsumer, AnInitThatLooksUpASystemListedAfterItFailsWithNoSuchSystemInShip) {
    LogCapture log;
    // A system is initialised the moment it joins, so the movement system that LockMoveSystem
    // looks up does not exist yet. A system must be listed after those its Init needs.
    Core::Ship& wrong = MakeShip({Saved<LockMoveSystem>(), Saved<MovementSystem>()});
    EXPECT_TRUE(log.Contains("No such system in ship", LogKind::Error));
    // The failure also ends the walk through the saved list, so the later record is not created.
    EXPECT_FALSE(wrong.HasSystem<MovementSystem>());

    // The expected error of the first ship must be cleared, or it would be counted against the
    // second.
    log.Clear();
    Core::Ship& right = MakeShip({Saved<MovementSystem>(), Saved<LockMoveSystem>()});
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(right.GetSystem<LockMoveSystem>().IsInit());
}

TEST_F(SystemConsumer, ASavedRecordThatDoesNotResolveFailsTheShipsCreation) {
    LogCapture log;
    Core::Ship& ship =
        MakeShip({SavableSystem("Sail", "Voral.Core.Sail", "Voral.Core"), Saved<UpdateProbe<'A'>>()});
    EXPECT_TRUE(log.Contains("Could not load the saved ship system type 'Voral.Core.Sail, Voral.Core'",
                             LogKind::Error));
    // The bad record comes first and stops the list, so the valid probe after it is missing too.
    // The error goes to the log, and MakeShip still returns the ship.
    EXPECT_TRUE(ship.Systems().empty());
}

TEST_F(SystemConsumer, TheSameTypeTwiceInTheSavedListJoinsOnce) {
    Core::Ship& ship =
        MakeShip({Saved<UpdateProbe<'A'>>(), Saved<UpdateProbe<'B'>>(), Saved<UpdateProbe<'A'>>()});
    // The third record names a type that is already present, so it is skipped without a second
    // Init.
    EXPECT_THAT(Journal(), ElementsAre("A.Init", "B.Init"));
    EXPECT_EQ(ship.Systems().size(), 2u);
}

TEST_F(SystemConsumer, AddingABaseTypeReturnsThePresentSubclassAndAddsNothing) {
    Core::Ship& ship = MakeShip();
    DerivedUpdateProbe& derived = ship.AddSystem<DerivedUpdateProbe>();
    // The template form accepts a subclass as the wanted type, so it returns the very object added
    // above. A second object would show as another "A.Init" in the journal.
    EXPECT_EQ(&ship.AddSystem<UpdateProbe<'A'>>(), &derived);
    EXPECT_EQ(ship.Systems().size(), 1u);
    EXPECT_THAT(Journal(), ElementsAre("A.Init"));
}

TEST_F(SystemConsumer, AddingByTypeSkipsOnlyAnExactTypeAlreadyPresent) {
    Core::Ship& ship = MakeShip();
    ship.AddSystem<DerivedUpdateProbe>();
    const SystemType& base = ShipSystemRegistry::TypeOf<UpdateProbe<'A'>>();
    // The form that takes a type record compares exact types. The derived probe does not count, so
    // this call adds a base probe, and the next finds that one and adds nothing. Both then answer
    // a lookup for the base type.
    ship.AddSystem(base);
    ship.AddSystem(base);
    EXPECT_EQ(ship.Systems().size(), 2u);
    EXPECT_EQ(ship.GetSystems<UpdateProbe<'A'>>().size(), 2u);
}

TEST_F(SystemConsumer, AddingTheSameInstanceTwiceJoinsAndInitialisesItTwice) {
    Core::Ship& ship = MakeShip();
    UpdateProbe<'B'> probe;
    // The form that takes an instance makes no duplicate check. Both calls list it, initialise it
    // and hook up its update, so a single step updates it twice.
    ship.AddSystem(probe);
    ship.AddSystem(probe);
    EXPECT_EQ(ship.Systems().size(), 2u);
    Steps(1);
    EXPECT_THAT(Journal(), ElementsAre("B.Init", "B.Init", "B.Update", "B.Update"));
}

TEST_F(SystemConsumer, LookupsFindSystemsByInterfaceInJoiningOrderAndFailWithTheirOwnMessages) {
    Core::Ship& ship = MakeShip();
    EXPECT_FALSE(ship.HasSystem<IUpdateableSystem>());
    // The single and plural lookups throw different texts, and both are compared exactly,
    // including the "Now" in the plural one. HasSystem is the way to ask without risking an
    // exception.
    EXPECT_EQ(ThrownMessage([&] { ship.GetSystem<IUpdateableSystem>(); }), "No such system in ship");
    EXPECT_EQ(ThrownMessage([&] { ship.GetSystems<IUpdateableSystem>(); }), "Now such systems in ship");

    auto& a = ship.AddSystem<UpdateProbe<'A'>>();
    auto& b = ship.AddSystem<UpdateProbe<'B'>>();
    EXPECT_TRUE(ship.HasSystem<IUpdateableSystem>());
    // When several systems match, the single lookup returns the one that joined first.
    EXPECT_EQ(&ship.GetSystem<IUpdateableSystem>(), &a);
    EXPECT_THAT(ship.GetSystems<IUpdateableSystem>(), ElementsAre(&a, &b));
}

// An event moment walks the systems as GetSystems lists them, also when an action raises another
// moment on the same ship or makes a system join, which waits for the next moment.
TEST_F(SystemConsumer, EachSystemOfAKindHearsAnEventMomentInJoiningOrderEvenWhenMomentsNest) {
    Core::Ship& ship = MakeShip();
    // With no matching system the walk throws like GetSystems instead of doing nothing.
    EXPECT_EQ(ThrownMessage([&] { ship.ForEachSystem<IUpdateableSystem>([](IUpdateableSystem&) {}); }),
              "Now such systems in ship");
    auto& a = ship.AddSystem<UpdateProbe<'A'>>();
    auto& b = ship.AddSystem<UpdateProbe<'B'>>();
    std::vector<std::string> heard;
    ship.ForEachSystem<IUpdateableSystem>([&](IUpdateableSystem& outer) {
        heard.push_back(&outer == &a ? "a" : "other");
        ship.ForEachSystem<IUpdateableSystem>(
            [&](IUpdateableSystem& inner) { heard.push_back(&inner == &a ? "inner a" : "inner other"); });
        if (&outer == &a) {
            // C joins after a's inner walk has finished, while the outer walk is still running.
            // The inner walk started from b therefore hears three systems, but the outer one ends
            // at b: a visit to C would have added a second "other".
            ship.AddSystem<UpdateProbe<'C'>>();
        }
    });
    EXPECT_THAT(heard,
                ElementsAre("a", "inner a", "inner other", "other", "inner a", "inner other", "inner other"));
    EXPECT_EQ(ship.GetSystems<IUpdateableSystem>().size(), 3u);
    EXPECT_EQ(&ship.GetSystem<UpdateProbe<'B'>>(), &b);
}

TEST_F(SystemConsumer, DesignTimeEditingAppendsRecordsAndTellsWhichTypesTheyName) {
    Core::Ship& ship = MakeShip();
    const SystemType& movement = ShipSystemRegistry::TypeOf<MovementSystem>();
    ship.AddSystemToSave(movement);
    // Saving the same type twice keeps both records, although a ship built from such a list would
    // let the type join once.
    ship.AddSystemToSave(movement);
    EXPECT_EQ(ship.SavedSystems.size(), 2u);
    EXPECT_TRUE(ship.ContainType(movement));
    EXPECT_FALSE(ship.ContainType(ShipSystemRegistry::TypeOf<ConnectSystem>()));
}

}  // namespace
