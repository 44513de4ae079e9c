#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/panels/GamePause.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kestrow {

// The money wheel: a pointer swings between two limits; a rewarded video speeds it up, and four
// seconds later it stops on a sector whose multiplier boosts the money of every chest picked up
// (the HUD's money buff); outside the sectors it wins nothing. It spins once per panel. The game
// waits under it, so it swings and spins on real time.
class GetRamMoney : public Engine::Component {
public:
    Engine::Ref<Engine::Button> Ad;
    Engine::Ref<Engine::Button> No;
    Engine::Ref<Engine::Button> Ok;
    Engine::Ref<Engine::GameObject> jieguo;
    Engine::Ref<Engine::Text> Des;
    // Turned to (0, 0, angle) as it swings.
    Engine::Ref<Engine::GameObject> zhizhen;
    // The pointer's marks on the canvas, drawn along it at these distances from `hub`.
    std::vector<Engine::Ref<Engine::RectTransform>> needle;
    std::vector<float> needleRadii;
    Engine::Vector2 hub{0.0f, 0.0f};
    float maxRoa = 85.0f;
    float minRoa = -85.0f;
    float currentFloat = 0.0f;
    float speed = 120.0f;
    float jianjinSpeed = 240.0f;
    float spinSeconds = 4.0f;
    bool IsRoation = true;
    bool Stop = false;
    int MoneyBuffindex = 0;
    // Sector limits in decreasing order: (a[1], a[0]] pays sectorMultipliers[0], (a[2], a[1]] the
    // next, and so on; any other angle pays 0.
    std::vector<float> angleArray{80.0f, 40.0f, 0.0f, -40.0f, -80.0f};
    std::vector<int> sectorMultipliers{4, 3, 2, 5};
    Engine::Ref<Engine::GameObject> feedAd;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Bound to the video button: the spin is bought with a rewarded video.
    void getMoney();
    void oK();
    void NoGetMoney();

    // The multiplier of the sector under `angle`.
    int ResultAt(float angle) const;

private:
    Engine::Routine Spin();
    void PlacePointer() const;

    GamePause _pause;
};

}  // namespace Kestrow
