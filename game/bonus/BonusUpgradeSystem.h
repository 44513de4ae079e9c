#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

class BonusLevelSystem;

// The tower's upgrade between visits: shows the tower of the stored level (the last one for a level
// beyond the list) and, below the last level, what the next one brings; a rewarded video raises the
// level and puts the next tower up.
class BonusUpgradeSystem : public Engine::Component {
public:
    static constexpr const char* kUpgradeKey = "BonusUpgrade";
    static constexpr const char* kPlacement = "bonus_upgrade_reward";

    Engine::Ref<BonusLevelSystem> levelsystem;
    Engine::Ref<Engine::GameObject> UpgradeMenu;
    // Sprite names by tower level.
    std::vector<std::string> towersprite;
    std::vector<Engine::Ref<Engine::GameObject>> towers;
    Engine::Ref<Engine::Image> ctower;
    Engine::Ref<Engine::Image> ntower;
    Engine::Ref<Engine::Text> chealth;
    Engine::Ref<Engine::Text> nhealth;
    Engine::Ref<Engine::Text> cdmg;
    Engine::Ref<Engine::Text> ndmg;

    // The labels of a tower level: its life, its damage, and the damage the offer shows for the
    // next level (labels only: the damage the swimmers take does not follow them).
    static int HealthLabel(int level);
    static int DamageLabel(int level);
    static int NextDamageLabel(int level);

    // The stored level, within the list of towers.
    int ShownLevel() const;

    void Start() override;
    // Asks for the upgrade's rewarded video.
    void CallUpgrade();
    void Upgrade();

private:
    void PutUp(int level);
    void ShowOffer(int level);
};
