/*
 * Moves the aircraft frame by frame between idling and flying, told apart by run, with fight
 * overriding both. TakeOff picks a point and sets run; Fly covers the distance and clears it on
 * arrival. The timer restarts at take-off and also runs in flight, so with a time of 2 a flight of
 * 1.5 seconds leaves 0.5 of rest.
 */
#include "game/specialization/AircraftController.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Voral::TileSpecialization {

namespace {
// Squared, so it stands for 0.00001 units; MoveTowards stops on the goal instead of overshooting,
// which lets so small a limit work.
constexpr float kArrivedSqrDistance = 1e-10f;
}  // namespace

void AircraftController::Update() {
    if (Aircraft == nullptr || Target == nullptr) {
        return;
    }
    if (fight) {
        if (Bullets != nullptr) {
            Bullets->SetActive(true);
        }
        Aircraft->LookAt(Enemy);
        // Leaving here freezes timer and flight, so an interrupted flight later resumes towards
        // the same point.
        return;
    }
    if (Bullets != nullptr) {
        Bullets->SetActive(false);
    }
    if (t < time) {
        t += Engine::Time::DeltaTime();
        if (!run) {
            return;
        }
    } else if (!run) {
        TakeOff();
    }
    Fly();
}

void AircraftController::TakeOff() {
    t = 0.0f;
    if (anim != nullptr) {
        anim->SetBool("Run", true);
    }
    // With a Range of 3, x and z each fall between -3 and 3, at height 0 in the parent's space.
    Target->SetLocalPosition(
        {Engine::Random::Range(-Range, Range), 0.0f, Engine::Random::Range(-Range, Range)});
    run = true;
}

void AircraftController::Fly() {
    const Engine::Vector3 goal = Target->LocalPosition();
    Aircraft->SetLocalPosition(
        Engine::Mathf::MoveTowards(Aircraft->LocalPosition(), goal, speed * Engine::Time::DeltaTime()));
    const bool arrived = Engine::Mathf::SqrMagnitude(Aircraft->LocalPosition() - goal) < kArrivedSqrDistance;
    // On the point itself there is no way to look along: the aircraft keeps its heading.
    if (!arrived) {
        // Movement is in local space, but LookAt takes a world position, as it does for Enemy.
        Aircraft->LookAt(Target->Position());
        return;
    }
    if (anim != nullptr) {
        anim->SetBool("Run", false);
    }
    run = false;
}

}  // namespace Voral::TileSpecialization
