/*
 * Checks that component lookups and the cast beneath them return the very pointer dynamic_cast
 * would. The small class family covers the kinds of base that matter: a direct class, an interface
 * at an offset and a virtual base. The first test goes through GetComponent and As, the second
 * calls TypeCast with a type number taken from the object. Addresses are compared as well as
 * values, since a wrong offset would still give a pointer that is not null.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/TypeCast.h"
#include "engine/scene/GameObject.h"

using namespace Engine;

namespace {

// An interface beside the component base, so that the interface sits at an offset inside the
// object, and one reached through virtual inheritance, as ship systems are.
class IHealth {
public:
    virtual ~IHealth() = default;
    virtual int Points() const = 0;
};

class IPart {
public:
    // The only virtual member here, and what makes the class polymorphic: without it typeid on an
    // IPart would name IPart and not the whole object.
    virtual ~IPart() = default;
};

// A virtual base has no fixed offset, and C++ forbids static_cast from it down to a derived class,
// so this path needs a real runtime cast.
class Named : public virtual IPart {
public:
    // Read through the looked-up pointer, so a pointer to the wrong place shows as a wrong letter.
    char tag = 'n';
};

class Hull : public Component, public IHealth, public Named {
public:
    explicit Hull(int points) : _points(points) {}
    int Points() const override { return _points; }

private:
    int _points;
};

class ArmouredHull final : public Hull {
public:
    ArmouredHull() : Hull(50) {}
};

class Sail final : public Component {};

TEST(TypeCast, LookupsAnswerWhatDynamicCastAnswersForEveryKindOfBase) {
    Application app;
    GameObject& ship = GameObject::Create("ship");
    Sail& sail = ship.AddComponent<Sail>();
    ArmouredHull& hull = ship.AddComponent<ArmouredHull>();
    GameObject& wreck = GameObject::Create("wreck");
    Hull& plain = wreck.AddComponent<Hull>(5);

    // Twice each: the first answer is learnt, the second read from the table.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ship.GetComponent<IHealth>(), dynamic_cast<IHealth*>(&hull));
        const IHealth* health = ship.GetComponent<IHealth>();
        ASSERT_NE(health, nullptr);
        EXPECT_EQ(health->Points(), 50);
        EXPECT_EQ(ship.GetComponent<Hull>(), &hull);
        const Named* named = ship.GetComponent<Named>();
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->tag, 'n');
        EXPECT_EQ(ship.GetComponent<IPart>(), dynamic_cast<IPart*>(&hull));
        EXPECT_EQ(ship.GetComponent<Sail>(), &sail);
        // The wreck carries a plain Hull, so asking for the derived class must give null, on the
        // second pass too.
        EXPECT_EQ(wreck.GetComponent<ArmouredHull>(), nullptr);
        const IHealth* wreckHealth = wreck.GetComponent<IHealth>();
        ASSERT_NE(wreckHealth, nullptr);
        EXPECT_EQ(wreckHealth->Points(), 5);
        EXPECT_EQ(wreck.GetComponent<Sail>(), nullptr);
        // The sail is no IPart, and the hull counts once.
        EXPECT_EQ(ship.GetComponents<IPart>().size(), 1u);
        const Component& constHull = hull;
        EXPECT_EQ(constHull.As<IHealth>(), dynamic_cast<const IHealth*>(&hull));
    }
    // Cast to void* first: comparing the typed pointers would convert the hull to IHealth and hide
    // the offset.
    EXPECT_NE(static_cast<void*>(ship.GetComponent<IHealth>()), static_cast<void*>(&hull))
        << "the interface is expected at an offset, or the test shows nothing";
    EXPECT_EQ(plain.As<ArmouredHull>(), nullptr);
}

TEST(TypeCast, CastsFromAnInterfaceByTheObjectsTypeNumber) {
    Application app;
    ArmouredHull& hull = GameObject::Create("ship").AddComponent<ArmouredHull>();
    IPart* part = &hull;
    const std::uint32_t type = TypeNumber::Of(typeid(*part));
    EXPECT_EQ(type, hull.DynamicType());
    // The outer parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((TypeCast<IHealth, IPart>::Apply(part, type)), dynamic_cast<IHealth*>(part));
    EXPECT_EQ((TypeCast<Hull, IPart>::Apply(part, type)), &hull);
    EXPECT_EQ((TypeCast<Sail, IPart>::Apply(part, type)), nullptr);
    // A null object stays null even with a valid type number.
    EXPECT_EQ((TypeCast<Sail, IPart>::Apply(nullptr, type)), nullptr);
    EXPECT_NE(TypeNumber::Of(typeid(Sail)), type);
}

}  // namespace
