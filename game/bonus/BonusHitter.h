#pragma once
#include "engine/scene/Component.h"

// The tower's damage trigger: a light haptic pulse for every half second that something stays in it.
class BonusHitter : public Engine::Component {
public:
    static constexpr float kPulseSeconds = 0.5f;

    float t = 0.0f;

    void OnTriggerStay(Engine::Collider& other) override;
};
