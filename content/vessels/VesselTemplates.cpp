// The vessel templates. They differ only in what data/vessels.json says of each kind; the stage's
// own bosses also wear the rails' colour of data/levels.json, and its enemies roam.
#include "content/balance/LevelsData.h"
#include "content/vessels/VesselBuilder.h"
#include "content/vessels/VesselDef.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/balance/GenericAI.h"
#include "game/core/Ship.h"
#include "game/skins/ShipSkin.h"
#include "game/skins/SkinCollector.h"
#include "game/skins/SkinSystem.h"

namespace Tilefleet::Content {

namespace {
void BuildKind(Engine::GameObject& root, const char* kind) {
    const VesselDef* def = VesselDef::Find(kind);
    if (def == nullptr) {
        // A bare ship still floats and can be looked at; it only cannot do what its systems would.
        Engine::Log::Error(std::string("vessels.json has no vessel of kind '") + kind + "'");
        VesselDef bare;
        bare.Kind = kind;
        bare.Name = kind;
        VesselBuilder::Build(root, bare);
        return;
    }
    VesselBuilder::Build(root, *def);
}

void BuildPlayer(Engine::GameObject& root) {
    BuildKind(root, "Player");
}
void BuildEnemy(Engine::GameObject& root) {
    BuildKind(root, "Enemy");
}
void BuildBoss(Engine::GameObject& root) {
    BuildKind(root, "Boss");
}

void BuildRoamingEnemy(Engine::GameObject& root) {
    BuildKind(root, "Enemy");
    root.AddComponent<Voral::AI::GenericAI>();
}
void BuildStageBoss(Engine::GameObject& root) {
    BuildKind(root, "Boss");
    if (Voral::Skins::SkinSystem* skin =
            Voral::Skins::ShipSkin::Find(root.GetComponent<Voral::Core::Ship>())) {
        skin->Wear(Engine::Material::Create("BossRails", LevelsData::Authored().BossRails),
                   Voral::Skins::SkinCollector::GetDeck());
    }
}

const Engine::TemplateLibrary::Registration player("Vessels/Player", &BuildPlayer);
const Engine::TemplateLibrary::Registration enemy("Vessels/Enemy", &BuildEnemy);
const Engine::TemplateLibrary::Registration boss("Vessels/Boss", &BuildBoss);
const Engine::TemplateLibrary::Registration roamingEnemy("Vessels/RoamingEnemy", &BuildRoamingEnemy);
const Engine::TemplateLibrary::Registration stageBoss("Vessels/StageBoss", &BuildStageBoss);
}  // namespace

}  // namespace Tilefleet::Content
