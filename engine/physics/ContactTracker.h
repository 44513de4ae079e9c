#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;

// Turns the collider pairs that touch after each physics step into trigger enter, stay and exit
// and collision enter callbacks, by comparing the step's pairs with the last step's. Callbacks run
// after the comparison, outside the simulation, and each is preceded by a check that both
// colliders are still in the world: listeners may destroy, deactivate or move anything. A pair
// whose collider left the world (switched off, deactivated, destroyed) ends without an exit.
class ContactTracker {
public:
    // One touching pair, as the world reads it from the simulation.
    struct Touch {
        Collider* a;
        Collider* b;
        bool trigger;
        Vector3 point;
        Vector3 normal;  // from b towards a
        Vector3 velocityA;
        Vector3 velocityB;
    };

    ContactTracker();

    void BeginStep();
    void Add(const Touch& touch);
    // Compares this step's pairs with the last step's, then delivers the callbacks.
    void EndStep();

private:
    struct Pair {
        std::uint64_t low = 0;  // serial of `a`, the lower one
        std::uint64_t high = 0;
        bool trigger = false;
        Ref<Collider> a;
        Ref<Collider> b;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};  // from b towards a
        Vector3 velocityA{0.0f};
        Vector3 velocityB{0.0f};
    };
    enum class EventKind : std::uint8_t { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        Pair pair;
    };

    static bool Before(const Pair& x, const Pair& y);
    static bool Live(const Pair& pair);
    void Compare();
    void Emit(EventKind kind, const Pair& pair);
    static void Deliver(const Event& event);
    static void DeliverTrigger(EventKind kind, const Pair& pair, Collider& self, Collider& other);
    static void DeliverCollision(const Pair& pair, Collider& self, Collider& other, bool selfIsA);

    std::vector<Pair> _current;
    std::vector<Pair> _previous;
    std::vector<Event> _events;
};

}  // namespace Engine
