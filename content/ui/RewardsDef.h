#pragma once
#include <string_view>
#include <vector>

namespace Engine {
class JsonReader;
class JsonValue;
}  // namespace Engine

namespace Tilefleet::Content {

// The reward and offer panels as data/rewards.json tunes them: the money wheel's sectors and
// swing, what the days of the login line and the gift pay, where the base's crystal offers turn
// to videos, and the tab bar's fade.
struct RewardsDef {
    static constexpr const char* kFile = "rewards.json";

    struct Wheel {
        // Sector limits, decreasing; sector i lies between angles[i + 1] and angles[i].
        std::vector<float> Angles{80.0f, 40.0f, 0.0f, -40.0f, -80.0f};
        std::vector<int> Multipliers{4, 3, 2, 5};
        float MaxAngle = 88.0f;
        float MinAngle = -88.0f;
        float Speed = 120.0f;
        float SpinSpeedBonus = 240.0f;
        float SpinSeconds = 4.0f;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct DayLine {
        int Money = 200;
        int Crystals = 200;
        int ColourCount = 8;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct Gift {
        int Money = 100;
        int Crystals = 100;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct CrystalOffers {
        int FirstBelow = 50;
        int OthersAtMost = 9;
        void ReadJson(Engine::JsonReader& reader);
    };
    struct TabBar {
        float FadeSpeed = 6.0f;
        float IconGrowth = 0.2f;
        float FirstIconScale = 1.1f;
        void ReadJson(Engine::JsonReader& reader);
    };

    Wheel WheelDef;
    DayLine DayLineDef;
    Gift GiftDef;
    CrystalOffers CrystalOffersDef;
    TabBar TabBarDef;

    // Members that are missing or out of range keep their defaults (logged).
    void Read(const Engine::JsonValue& document, std::string_view name);
    static RewardsDef Authored();
};

}  // namespace Tilefleet::Content
