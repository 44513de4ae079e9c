/*
 * Turns the touches found in one physics step into callbacks on the components involved. The
 * caller runs BeginStep, then Add for each touch, then EndStep, which sorts and merges the pairs,
 * compares them with the list kept from the step before and queues the events before it delivers
 * the first. Collider serials give a pair the same key whichever way round it is reported, and
 * also show whether its colliders are still in the same stay in the world.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
// Enough for a busy sea; the lists only grow past this and then keep their size.
constexpr std::size_t kReservedPairs = 1024;
}  // namespace

ContactTracker::ContactTracker() {
    _current.reserve(kReservedPairs);
    _previous.reserve(kReservedPairs);
    _events.reserve(kReservedPairs);
}

void ContactTracker::BeginStep() {
    // After EndStep swaps the lists, this one holds outdated pairs, which must go before the first
    // Add.
    _current.clear();
}

void ContactTracker::Add(const Touch& touch) {
    Pair pair;
    // The lower serial becomes `a`. If touch.a has serial 9 and touch.b has 4, the sides swap: low
    // is 4, high is 9, the normal is negated and the velocities change places.
    const bool aFirst = touch.a->_serial < touch.b->_serial;
    Collider& a = aFirst ? *touch.a : *touch.b;
    Collider& b = aFirst ? *touch.b : *touch.a;
    pair.low = a._serial;
    pair.high = b._serial;
    pair.trigger = touch.trigger;
    pair.a = &a;
    pair.b = &b;
    pair.point = touch.point;
    pair.normal = aFirst ? touch.normal : -touch.normal;
    pair.velocityA = aFirst ? touch.velocityA : touch.velocityB;
    pair.velocityB = aFirst ? touch.velocityB : touch.velocityA;
    _current.push_back(pair);
}

bool ContactTracker::Before(const Pair& x, const Pair& y) {
    // The trigger flag is part of the key, so a pair that turns from trigger to solid while
    // touching counts as a new collision and an ended trigger overlap.
    return std::tie(x.low, x.high, x.trigger) < std::tie(y.low, y.high, y.trigger);
}

bool ContactTracker::Live(const Pair& pair) {
    const Collider* a = pair.a.Get();
    const Collider* b = pair.b.Get();
    // Leaving the world resets a collider's serial and coming back assigns a new one, so an old
    // pair stops matching even while the collider object still exists.
    return a != nullptr && b != nullptr && a->_serial == pair.low && b->_serial == pair.high;
}

void ContactTracker::EndStep() {
    std::sort(_current.begin(), _current.end(), Before);
    // One pair of colliders may touch in several places; it is one contact.
    const auto same = [](const Pair& x, const Pair& y) { return !Before(x, y) && !Before(y, x); };
    // std::unique only merges neighbours, hence the sort. Which touch of a pair survives, with its
    // point and normal, is not fixed.
    _current.erase(std::unique(_current.begin(), _current.end(), same), _current.end());
    Compare();
    // This step's pairs become the reference for the next step before any callback runs. Events
    // hold their own copies of the pairs, so the swap does not affect them.
    _previous.swap(_current);
    for (const Event& event : _events) {
        Deliver(event);
    }
    _events.clear();
}

// Both lists are sorted, so one walk finds what began, what goes on and what ended.
void ContactTracker::Compare() {
    _events.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    // With previous (1,2), (3,4) and current (1,2), (2,5), the walk emits Stay for (1,2), Enter
    // for (2,5) and Exit for (3,4). The size checks come first so that neither list is read past
    // its end.
    while (i < _current.size() || j < _previous.size()) {
        if (j == _previous.size() || (i < _current.size() && Before(_current[i], _previous[j]))) {
            Emit(EventKind::Enter, _current[i++]);
        } else if (i == _current.size() || Before(_previous[j], _current[i])) {
            Emit(EventKind::Exit, _previous[j++]);
        } else {
            Emit(EventKind::Stay, _current[i++]);
            ++j;
        }
    }
}

void ContactTracker::Emit(EventKind kind, const Pair& pair) {
    // Collisions report only their beginning; a pair that lost a collider ends unreported.
    if ((pair.trigger || kind == EventKind::Enter) && Live(pair)) {
        _events.push_back({kind, pair});
    }
}

void ContactTracker::Deliver(const Event& event) {
    const Pair& pair = event.pair;
    if (!Live(pair)) {
        return;  // an earlier callback of this step switched one of them off
    }
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    if (pair.trigger) {
        DeliverTrigger(event.kind, pair, a, b);
        DeliverTrigger(event.kind, pair, b, a);
    } else {
        DeliverCollision(pair, a, b, true);
        DeliverCollision(pair, b, a, false);
    }
}

void ContactTracker::DeliverTrigger(EventKind kind, const Pair& pair, Collider& self, Collider& other) {
    // Triggers are reported to the collider's own object only; unlike collisions, they do not go
    // to the rigidbody's object as well.
    GameObject& object = self.GetGameObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (!Live(pair)) {
            return;
        }
        Component& component = object.GetComponentAt(i);
        Guarded([&] {
            switch (kind) {
                case EventKind::Enter:
                    component.OnTriggerEnter(other);
                    break;
                case EventKind::Stay:
                    component.OnTriggerStay(other);
                    break;
                case EventKind::Exit:
                    component.OnTriggerExit(other);
                    break;
            }
        });
    }
}

void ContactTracker::DeliverCollision(const Pair& pair, Collider& self, Collider& other, bool selfIsA) {
    auto deliverTo = [&](GameObject& object) {
        // The count is read on each pass because a listener may add or remove components.
        for (int i = 0; i < object.ComponentCount(); ++i) {
            if (!Live(pair)) {
                return;
            }
            // Filled anew for each listener: one of them may have moved the other side's collider
            // to another body.
            Collision collision;
            collision.collider = &other;
            collision.rigidbody = other._body;
            collision.gameObject = &other.GetGameObject();
            collision.thisCollider = &self;
            collision.point = pair.point;
            // The stored normal points towards `a`, so `b` gets it reversed. The velocity follows
            // suit: with `a` at 3 and `b` at 1 along an axis, `a` sees 2 and `b` sees -2.
            collision.normal = selfIsA ? pair.normal : -pair.normal;
            collision.relativeVelocity =
                selfIsA ? pair.velocityA - pair.velocityB : pair.velocityB - pair.velocityA;
            Component& component = object.GetComponentAt(i);
            Guarded([&] { component.OnCollisionEnter(collision); });
        }
    };
    deliverTo(self.GetGameObject());
    // A collider on a child object also reports to its rigidbody's object. The address comparison
    // keeps components from hearing twice when both are the same object, and Live comes first
    // because the callbacks above may have removed the collider.
    if (Live(pair) && self._body != nullptr && &self._body->GetGameObject() != &self.GetGameObject()) {
        deliverTo(self._body->GetGameObject());
    }
}

}  // namespace Engine
