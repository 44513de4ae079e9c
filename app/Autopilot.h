#pragma once
#include <vector>

#include "app/BonusPilot.h"
#include "app/MenuPilot.h"
#include "app/PlayerShip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine
namespace Voral::Core {
class IBattleStats;
class MovementSystem;
class Raft;
class Ship;
}  // namespace Voral::Core
namespace Voral::Battle {
class BattleSystem;
}
namespace Voral::Units {
class Unit;
}
namespace Voral::World {
class Deactivator;
}

namespace Tilefleet {

// Sails the player's ship without a hand on the stick. It heads for the nearest loose raft (one
// under no ship), swimmer (a unit on no ship, when the deck has room) or chest, rams enemy ships it
// would beat in a battle when its ship can start one, and keeps clear of explosive barrels and of
// the enemies it would not beat. When nothing else is left for kLastResortSeconds it rams the
// weakest enemy it can engage all the same: a stage only ends with a battle. A target it makes no
// headway towards for a few seconds is left alone for a while. An enemy whose hull went into its own
// (so that no raft side meets another and no battle starts) is sailed away from until the sides
// meet. It also answers the level scene's
// menus (MenuPilot) and plays the turret defence (BonusPilot). Call
// Steer() once a frame before the fixed steps (the application's input poll): it writes the
// ship's MovementSystem direction, as the joystick does, and looks the scene over every few
// frames into buffers it keeps, so a steady frame does not allocate.
class Autopilot {
public:
    enum class Goal { None, Raft, Swimmer, Chest, Enemy };

    static constexpr int kFramesBetweenScans = 6;
    // A target closer by less than this in kPatienceSeconds counts as no headway.
    static constexpr float kHeadway = 0.5f;
    static constexpr double kPatienceSeconds = 4.0;
    static constexpr double kIgnoreSeconds = 20.0;
    // A weaker enemy counts as this much nearer than it is: a won battle is worth a detour.
    static constexpr float kRamPreference = 0.25f;
    // Stronger enemies are kept at this distance plus both ships' half widths.
    static constexpr float kClearance = 8.0f;
    // Explosive barrels are kept at this distance plus the ship's half width.
    static constexpr float kBarrelClearance = 3.5f;
    static constexpr double kLastResortSeconds = 8.0;
    // A target nearer than this to the centre of one of the ship's own tiles lies under its deck.
    static constexpr float kUnderDeck = 1.5f;

    Autopilot();

    void Steer();

    // Whether a ship with the first totals sinks one with the second before it sinks itself: in a
    // battle the enemy loses 0.2 x own damage a second, the player's ship 0.2 x the larger damage.
    static bool Outfights(float ownHealty, float ownDamage, float enemyHealty, float enemyDamage);

    Goal CurrentGoal() const { return _goal; }
    // The raft, unit or ship headed for, or null.
    Engine::Component* Target() const { return _target.Get(); }
    Engine::Vector3 Direction() const { return _direction; }

private:
    struct Threat {
        Engine::Vector3 position;
        float radius;
    };
    struct Ignored {
        Engine::ObjectId id;
        double until;
    };

    void TakeHelm(Voral::Core::Ship& ship);
    void Scan();
    void Visit(Engine::GameObject& object);
    void Choose();
    void VisitPickup(Voral::World::Deactivator& pickup);
    void ConsiderEnemy(Voral::Core::Ship& enemy);
    void ConsiderLastResort();
    bool Engageable(const Voral::Core::Ship& enemy) const;
    bool Entangled(const Voral::Core::Ship& enemy) const;
    void Consider(Engine::Component& candidate, Goal goal, float cost);
    bool TargetStillWanted() const;
    bool IsIgnored(Engine::ObjectId id) const;
    void Ignore(Engine::ObjectId id);
    void WatchHeadway(float distance);
    void WatchProgress(Engine::Vector3 from);
    bool WatchBackingOff(float distance, Engine::Vector3 towards);
    Engine::Vector3 Avoidance(Engine::Vector3 from) const;
    bool InDanger(Engine::Vector3 point) const;
    bool UnderOwnDeck(Engine::Vector3 point) const;
    static bool InPlayArea(Engine::Vector3 point);

    MenuPilot _menus;
    BonusPilot _bonus;
    PlayerShip _player;
    Engine::Ref<Voral::Core::Ship> _helm;
    Voral::Core::MovementSystem* _movement = nullptr;
    Voral::Core::IBattleStats* _stats = nullptr;
    bool _canRam = false;

    std::vector<Voral::Core::Raft*> _rafts;
    std::vector<Voral::Units::Unit*> _swimmers;
    std::vector<Voral::World::Deactivator*> _chests;
    std::vector<Voral::Core::Ship*> _ships;
    std::vector<Threat> _threats;
    std::vector<Ignored> _ignored;

    Goal _goal = Goal::None;
    // An enemy it can engage whose tiles lie under its deck, found by the last scan.
    Engine::Ref<Voral::Core::Ship> _entangled;
    // Sailing away from the target rather than at it; and whether, that making no room, it sails
    // through it instead for a while.
    bool _backingOff = false;
    Engine::ObjectId _backingOffFrom;
    bool _sailThrough = false;
    float _backOffMark = 0.0f;
    double _backOffDeadline = 0.0;
    Engine::Vector3 _throughHeading{0.0f};
    Engine::Ref<Engine::Component> _target;
    // The target before the scan now choosing.
    Engine::ObjectId _loyalTo;
    float _bestCost = 0.0f;
    float _closest = 0.0f;
    double _headwayDeadline = 0.0;
    // Since when no target has been found, or negative while there is one.
    double _idleSince = -1.0;
    int _framesUntilScan = 0;
    Engine::Vector3 _direction{0.0f};
    // Where the ship was when it last moved on, and when standing still makes it give up.
    Engine::Vector3 _progressMark{0.0f};
    double _progressDeadline = 0.0;
    // Steered on the last frame too: the time to give up counts from the first steered frame.
    bool _progressSteered = false;
};

}  // namespace Tilefleet
