#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Kestrow {

// The daily panel of the five-day line: made shown, it stays up only when a claim is free and it
// has not been shown yet in this run; the days already claimed wear the claimed mark, and while no
// claim is free it counts down to the next one. The game waits under it.
class DayReward : public Engine::Component {
public:
    Engine::Ref<Engine::Text> timeText;
    // The day buttons, in day order: each a button whose first child's image takes `sprite`.
    std::vector<Engine::Ref<Engine::GameObject>> DayButton;
    std::string sprite;
    // The panel has been shown in this run of the application.
    static inline bool show = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void MarkClaimed(Engine::GameObject& day) const;
};

}  // namespace Kestrow
