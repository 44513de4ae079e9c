/*
 * Referees the turret defence from start to payout. Start records the spawner's swimmer count and
 * tower life as full marks; each frame of a run compares the spawner's dead and turrethp with
 * them, and the first result goes through Finish and, after a delay, End. The two money methods
 * then pay by the kill count and load the game scene. The start flag is shared with the spawner,
 * which sends waves only while it is set.
 */
#include "game/bonus/BonusLevelSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/balance/Money.h"
#include "game/bonus/BonusEnemy.h"
#include "game/bonus/BonusEnemySpawner.h"
#include "game/publisher/EasyADSDirect.h"
#include "game/publisher/TumoSDKManager.h"

namespace {
constexpr float kRunCameraRate = 2.0f;
constexpr float kRunCameraTurn = 5.0f;
constexpr float kOverviewCameraTurn = 2.0f;
constexpr int kBonusFactor = 2;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void GoBackToTheGame() {
    Engine::SceneManager::Current().LoadScene(BonusLevelSystem::kGameScene);
}
}  // namespace

std::string BonusLevelSystem::CoinLabel(int dead) {
    return "+" + std::to_string(dead);
}

std::string BonusLevelSystem::BonusCoinLabel(int dead) {
    return "+" + std::to_string(std::clamp(dead, kLeastBonusLabel, kMostBonusLabel));
}

int BonusLevelSystem::Kills() const {
    return bonus ? bonus->dead : 0;
}

void BonusLevelSystem::Awake() {
    Instance = this;
}

void BonusLevelSystem::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

void BonusLevelSystem::Start() {
    startmoney = Voral::Currency::Money::SoftCurrency();
    Write(startmoneytext, std::to_string(startmoney));
    if (bonus) {
        // Despite its name this is the number of swimmers to kill, taken before the first wave
        // lowers count.
        enemyhp = static_cast<float>(bonus->count);
        lifehp = bonus->turrethp;
    }
}

void BonusLevelSystem::StartGame() {
    // Once a result stands, a further start is ignored, so a scene holds one run.
    if (_result == Result::None) {
        start = true;
    }
}

void BonusLevelSystem::Update() {
    if (start) {
        Run();
    } else {
        Wait();
    }
    ShowBars();
}

void BonusLevelSystem::Run() {
    const float frame = Engine::Time::DeltaTime();
    time += frame;
    if (camstart) {
        MoveCamera(*camstart, kRunCameraRate * frame, kRunCameraTurn * frame);
    }
    if (!bonus) {
        return;
    }
    // A complete last wave can bring more swimmers than the run counts, and two kills in one step
    // can pass the count: every swimmer of the run dead is a win however the count was reached.
    if (static_cast<float>(bonus->dead) >= enemyhp) {
        Finish(Result::Won);
    } else if (bonus->turrethp <= 0.0f) {
        Finish(Result::Lost);
    }
}

void BonusLevelSystem::Wait() {
    const float frame = Engine::Time::DeltaTime();
    // Both the time before the start and the time after the result come here, and endtime adds up
    // over the two without a reset.
    if (endtime < kOverviewDelay) {
        endtime += frame;
        return;
    }
    if (camfinish) {
        MoveCamera(*camfinish, kRunCameraRate * frame, kOverviewCameraTurn * frame);
    }
}

void BonusLevelSystem::MoveCamera(const Engine::GameObject& pose, float positionRate, float turnRate) {
    if (!cam) {
        return;
    }
    Engine::Transform& camera = cam->GetTransform();
    const Engine::Transform& goal = pose.GetTransform();
    // Each frame covers a share of the distance left, so the camera slows as it nears the goal.
    // The clamp matters on long frames: 0.3 s at a turn rate of 5 gives 1.5, which would carry it
    // past the goal.
    camera.SetPosition(
        Engine::Mathf::Lerp(camera.Position(), goal.Position(), std::clamp(positionRate, 0.0f, 1.0f)));
    camera.SetRotation(glm::slerp(camera.Rotation(), goal.Rotation(), std::clamp(turnRate, 0.0f, 1.0f)));
}

void BonusLevelSystem::ShowBars() {
    const float dead = bonus ? static_cast<float>(bonus->dead) : 0.0f;
    const float life = bonus ? bonus->turrethp : 0.0f;
    // With 36 swimmers and 9 dead the bar stands at 27 / 36 = 0.75. Kills beyond the count would
    // turn it negative without the clamp, and the test avoids dividing by zero when there is no
    // spawner.
    const float left = enemyhp > 0.0f ? std::clamp((enemyhp - dead) / enemyhp, 0.0f, 1.0f) : 0.0f;
    const float kept = lifehp > 0.0f ? std::clamp(life / lifehp, 0.0f, 1.0f) : 0.0f;
    if (enemyline) {
        enemyline->GetTransform().SetLocalScale({left, 1.0f, 1.0f});
    }
    if (lifeline) {
        lifeline->GetTransform().SetLocalScale({kept, 1.0f, 1.0f});
    }
}

// The first result of the run stands: a tower that falls in the frame its last swimmer dies has
// won, and nothing after the result changes it.
void BonusLevelSystem::Finish(Result result) {
    _result = result;
    // Clearing the flag stops the waves and sends Update to Wait, so Run cannot reach Finish a
    // second time.
    start = false;
    if (result == Result::Won) {
        Show(Salut, true);
    } else {
        Show(Tower, false);
        Show(Destroyed, true);
    }
    const int dead = Kills();
    Write(timetext, std::to_string(static_cast<int>(time)));
    Write(deadtext, std::to_string(dead));
    Write(cointext, CoinLabel(dead));
    Write(coin2xtext, BonusCoinLabel(dead));
    // The delay leaves the final scene in view before the panel opens; swimmers still alive stay
    // until End.
    Invoke([this] { End(); }, result == Result::Won ? kWonSeconds : kLostSeconds);
}

void BonusLevelSystem::End() {
    if (bonus) {
        for (const Engine::Ref<BonusEnemy>& swimmer : bonus->liveEnemy) {
            if (swimmer) {
                Engine::Object::Destroy(&swimmer->GetGameObject());
            }
        }
        bonus->liveEnemy.clear();
    }
    // A lost run opens this panel too, as both results end here.
    Show(Win, true);
}

void BonusLevelSystem::PlusMoney() {
    // Only the displayed balance grows here; the currency itself is added once, when the player
    // leaves through one of the money methods.
    ++startmoney;
    Write(startmoneytext, std::to_string(startmoney));
    if (moneyplus) {
        // Stopping first makes the animation start over when coins follow each other quickly.
        moneyplus->Stop();
        moneyplus->Play();
    }
}

void BonusLevelSystem::GetSimpleMoney() {
    // The kills are read before the advert and copied into the callback, which pays first and
    // changes the scene afterwards.
    const int earned = Kills();
    Voral::Ads::EasyADSDirect::CallInterstitial(kInterstitialPlacement, [earned] {
        Voral::Currency::Money::AddSoftCurrency(earned);
        GoBackToTheGame();
    });
}

void BonusLevelSystem::GetBonusMoney() {
    Orix::TumoSDKManager* bridge = Orix::TumoSDKManager::Instance();
    // Without the bridge there is no video to show, so nothing is paid and the scene stays.
    if (bridge == nullptr) {
        return;
    }
    // The video doubles the payout: 30 kills pay 60 here and 30 through GetSimpleMoney.
    const int earned = kBonusFactor * Kills();
    bridge->ShowReward("", Orix::AdCallback(this, [earned] {
                           Voral::Currency::Money::AddSoftCurrency(earned);
                           GoBackToTheGame();
                           Engine::Log::Info("金币：" + std::to_string(earned));
                           Engine::Log::Info("金币：" + std::to_string(earned));
                       }));
}
