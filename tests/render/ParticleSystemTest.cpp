/*
 * Drives a particle system through emission by hand, timed play, stop actions and child effects,
 * and checks its counts, positions and states. The fixture holds an application and one effect
 * that does not play on awake, so nothing is emitted until a test asks for it. Time moves either
 * with app.RunSeconds, which advances the whole application, or with Simulate, which steps the
 * effect directly.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

using Engine::GameObject;
using Engine::ParticleSystem;

namespace {

class Particles : public testing::Test {
protected:
    // Set up while inactive, as a template would, so play-on-awake sees the setting.
    Particles() {
        effect.SetPlayOnAwake(false);
        effect.SetStartLifetime(1.0f);
        object.SetActive(true);
    }

    static GameObject& Inactive(const char* name) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        return object;
    }

    // These three are initialised in this order: the application exists before the object is
    // created, and the object before the component is added to it. Changing the order would use a
    // member that is not built yet.
    Engine::Application app;
    GameObject& object = Inactive("Effect");
    ParticleSystem& effect = object.AddComponent<ParticleSystem>();
};

TEST_F(Particles, EmittedParticlesLiveForTheirLifetimeTimesTheMultiplier) {
    effect.SetStartLifetimeMultiplier(0.5f);
    effect.Emit(3);
    EXPECT_EQ(effect.ParticleCount(), 3);
    EXPECT_FALSE(effect.IsPlaying()) << "emitting by hand does not start the system";
    // The lifetime is 1.0 s times 0.5, so the particles die at 0.5 s. The checks fall on both
    // sides of that, at 0.45 s and 0.55 s.
    app.RunSeconds(0.45);
    EXPECT_EQ(effect.ParticleCount(), 3);
    app.RunSeconds(0.1);
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(Particles, ParticlesMoveAlongTheSystemsForwardAtTheStartSpeed) {
    object.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    object.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    effect.SetStartSpeed(2.0f);
    effect.Emit(1);
    effect.Simulate(0.5f);
    const Engine::Vector3 position = effect.Particles().front().position;
    // A turn of 90 degrees about y points forward along +x. From x = 1, a speed of 2 for 0.5 s
    // leads to 1 + 2 * 0.5 = 2, with z unchanged.
    EXPECT_NEAR(position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(position.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(effect.Particles().front().age, 0.5f);
}

TEST_F(Particles, PlayingEmitsAtTheRateUpToTheMaximum) {
    effect.SetEmissionRate(20.0f);
    effect.Play();
    effect.Simulate(0.5f);
    EXPECT_EQ(effect.ParticleCount(), 10);
    // 20 a second for 0.5 s gave 10 particles. The next 0.4 s would add 8, but a maximum of 12
    // lets in only 2. None has died by then, as 0.9 s is less than the lifetime of 1 s.
    effect.SetMaxParticles(12);
    effect.Simulate(0.4f);
    EXPECT_EQ(effect.ParticleCount(), 12);
}

TEST_F(Particles, AOneShotEffectPlaysUntilItsLastParticleDiesThenRunsItsStopAction) {
    effect.SetLooping(false);
    effect.SetDuration(0.5f);
    effect.SetStopAction(ParticleSystem::StopAction::Disable);
    effect.Play();
    // Emission ends at 0.5 s, so at 1.0 s the particles born late in it still have time to live.
    // The last one is gone by about 1.5 s, which the further 0.6 s passes, and only then does the
    // stop action run.
    app.RunSeconds(1.0);
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying()) << "particles from the end of the emission still fly";
    EXPECT_GT(effect.ParticleCount(), 0);
    app.RunSeconds(0.6);
    EXPECT_TRUE(effect.IsStopped());
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(Particles, StoppingEndsEmissionAtOnceAndClearingRemovesTheParticles) {
    effect.Play();
    app.RunSeconds(0.5);
    const int alive = effect.ParticleCount();
    EXPECT_GT(alive, 0);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    app.RunSeconds(0.2);
    // A plain Stop leaves living particles to age, so the count may fall but must not rise.
    EXPECT_LE(effect.ParticleCount(), alive);
    effect.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(effect.IsStopped());
}

TEST_F(Particles, PlayReachesTheChildEffectsAndPlayOnAwakeStartsOnEnable) {
    GameObject& child = GameObject::Create("Sparks", &object.GetTransform());
    child.SetActive(false);
    // Play-on-awake is left at its default here, so activating the child is what starts it. Adding
    // it while the child is inactive keeps it still until then.
    auto& sparks = child.AddComponent<ParticleSystem>();
    EXPECT_FALSE(sparks.IsPlaying());
    child.SetActive(true);
    EXPECT_TRUE(sparks.IsPlaying());
    sparks.Stop();
    effect.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    // Passing false keeps a call to this one system, so the Stop below does not reach the child.
    effect.Play(false);
    effect.Stop(false);
    EXPECT_TRUE(sparks.IsPlaying());
}

TEST_F(Particles, ADestroyingStopActionRemovesTheObject) {
    effect.SetLooping(false);
    effect.SetDuration(0.1f);
    effect.SetStartLifetime(0.1f);
    effect.SetStopAction(ParticleSystem::StopAction::Destroy);
    // The Ref turns false once the object is gone. The fixture's plain references cannot tell, so
    // nothing may use them after the run below.
    const Engine::Ref<GameObject> ref(&object);
    effect.Play();
    app.RunSeconds(0.5);
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

// A playing effect has the room it needs from the start: its list never grows during play, at
// any emission rate and lifetime, and a second run reuses the first one's room.
TEST_F(Particles, AnEffectHasRoomForEveryParticleItKeepsAliveBeforeItPlays) {
    for (const auto& [rate, lifetime] : {std::pair{20.0f, 1.0f}, {60.0f, 0.25f}, {5.0f, 3.0f}}) {
        GameObject& holder = Inactive("Burst");
        auto& burst = holder.AddComponent<ParticleSystem>();
        burst.SetEmissionRate(rate);
        burst.SetStartLifetime(lifetime);
        holder.SetActive(true);
        // Read once rate and lifetime are set and the object is active. The three cases keep about
        // 20, 15 and 15 particles alive, being rate times lifetime.
        const std::size_t room = burst.Particles().capacity();
        EXPECT_GT(room, 0u);
        for (int run = 0; run < 2; ++run) {
            burst.Play();
            // Running past two lifetimes lets old particles die while new ones arrive, so the list
            // reaches its full size.
            app.RunSeconds(2.0 * lifetime + 0.5);
            EXPECT_GT(burst.ParticleCount(), 0);
            burst.Stop();
            // One lifetime and a little more empties the list, so the second run fills it again
            // from nothing.
            app.RunSeconds(lifetime + 0.1);
        }
        EXPECT_EQ(burst.Particles().capacity(), room) << rate << " a second for " << lifetime << " s";
    }
}

}  // namespace
