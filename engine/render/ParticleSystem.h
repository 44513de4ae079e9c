#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// A particle effect, simulated headless so tests and game code can see what it emits: each particle
// has an age and a lifetime (the start lifetime times the start-lifetime multiplier) and moves from
// the system's position along its forward axis at the start speed. While playing it emits
// `EmissionRate` particles a second for `Duration` seconds, starting over when looping; Emit adds
// particles at once whether playing or not. A one-shot system counts as playing until its last
// particle has died; Stop ends playing at once (the particles live on unless cleared). Either way,
// once the last particle has died the stop action runs. Runs on scaled time.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    enum class StopAction { None, Disable, Destroy };

    float Duration() const { return _duration; }
    void SetDuration(float seconds);
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // Whether it starts playing each time it is enabled.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    float StartLifetimeMultiplier() const { return _lifetimeMultiplier; }
    void SetStartLifetimeMultiplier(float multiplier) { _lifetimeMultiplier = multiplier; }
    float StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    float StartSize() const { return _startSize; }
    void SetStartSize(float size) { _startSize = size; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    float EmissionRate() const { return _emissionRate; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count; }
    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }
    StopAction GetStopAction() const { return _stopAction; }
    void SetStopAction(StopAction action) { _stopAction = action; }

    // Starts playing from the beginning unless it is playing already; with children, also the
    // particle systems below it.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Adds particles now, up to the maximum.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Not playing and without particles.
    bool IsStopped() const { return !_playing && _particles.empty(); }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current cycle of emission.
    float PlaybackTime() const { return _time; }

    void OnEnable() override;
    void Update() override;
    // Moves the effect on by `seconds` (before the simulation speed).
    void Simulate(float seconds);

private:
    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    std::size_t PeakCount() const;
    void Age(float seconds);
    void EmitOverTime(float seconds);
    void FinishIfDone();

    std::vector<Particle> _particles;
    float _duration = 5.0f;
    bool _looping = true;
    bool _playOnAwake = true;
    float _startLifetime = 5.0f;
    float _lifetimeMultiplier = 1.0f;
    float _startSpeed = 5.0f;
    float _startSize = 1.0f;
    Color _startColor = Color::White();
    float _emissionRate = 10.0f;
    int _maxParticles = 1000;
    float _simulationSpeed = 1.0f;
    StopAction _stopAction = StopAction::None;
    bool _playing = false;
    bool _emitting = false;
    // Set when playing ends, until the last particle has died and the stop action has run.
    bool _finishing = false;
    float _time = 0.0f;
    float _emissionDebt = 0.0f;
};

}  // namespace Engine
