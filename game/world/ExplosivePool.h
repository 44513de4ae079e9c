#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Voral::World {

// The scene's explosion effects, made once and handed out in turn. A copy goes back to the pool
// by deactivating itself after it has played.
class ExplosivePool : public Engine::Component {
public:
    static constexpr int kDefaultCount = 60;

    std::string ExplosionTemplate = "Effects/Explosion";
    int _explosiveCount = kDefaultCount;

    // The scene pool's next ready effect, activated at its own size; the caller places it.
    static Engine::Transform& GetExplosive();
    // The same, or null when the scene has no pool: for callers that go on without blasts. Logs
    // one error for each caller, which keeps `missingLogged`.
    static Engine::Transform* TryGetExplosive(bool& missingLogged);
    Engine::Transform& GetLocalExplosive();
    static ExplosivePool* Instance() { return _instance.Get(); }
    int LastCall() const { return _lastCall; }

    void Start() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<ExplosivePool> _instance;
    std::vector<Engine::Ref<Engine::GameObject>> _explosives;
    int _lastCall = 0;
};

}  // namespace Voral::World
