#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/base/Upgradeable.h"

namespace Engine {
class ArcRing;
class GameObject;
class Material;
class Text;
}  // namespace Engine

// A camp: makes one unit every 60 / UnitPerMinute seconds (twice as fast in star time) until it
// holds five minutes' worth; a tap hands its units to the base's bar.
class CampScript : public Upgradeable {
public:
    static constexpr int kCapMinutes = 5;

    int UnitPerMinute = 5;
    Engine::Ref<Engine::ArcRing> _fillRenderer;
    Engine::Ref<Engine::GameObject> _unitMaxGM;
    Engine::Ref<Engine::Text> _textUnitCount;
    std::shared_ptr<Engine::Material> _fillMaterial;

    int Points() const override { return UnitPerMinute; }
    bool IsCamp() const override { return true; }

    int UnitCap() const { return kCapMinutes * UnitPerMinute; }
    // Seconds between two units: none at a rate of 0 (the camp makes nothing), at least one.
    int TimeToSpawn() const;
    int UnitCount() const { return _unitCount; }
    // Clamps to [0, UnitCap], shows it, and writes it into the base's per-camp list at Index.
    void SetUnitCount(int value);
    void SetArc(float arcFill);
    float TimeToUnit() const { return _timeToUnit; }

    void Start() override;
    void Update() override;
    void OnWorldPointerUp(const Engine::WorldPointerEvent& event) override;

private:
    // The interval in force now: halved while the star time runs, never below a second.
    int Interval() const;

    int _unitCount = 0;
    float _timeToUnit = 0.0f;
};
