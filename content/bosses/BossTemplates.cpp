// The hand-made boss arrangements, built from what data/bosses.json says of each.
#include <string>

#include "content/bosses/BossArrangementBuilder.h"
#include "content/bosses/BossesDef.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace Tilefleet::Content {

namespace {
// The name serves twice: whole as the key into the data, and without its prefix as the object's
// name. It must begin with "Bosses/", so "Bosses/Fortress" names the object "Fortress".
void BuildNamed(Engine::GameObject& root, const char* name) {
    root.SetName(std::string(name).substr(std::string("Bosses/").size()));
    const BossesDef& def = BossesDef::Authored();
    // The lookup compares the full template name, so an entry in the data has to carry the prefix
    // too.
    if (const BossesDef::Boss* boss = def.FindIn(name)) {
        BossArrangementBuilder::Build(root, *boss, def.look);
        return;
    }
    // The stage still has a boss to beat.
    Engine::Log::Error(std::string(BossesDef::kFile) + " has no boss '" + name + "'; a plain boss is used");
    BossArrangementBuilder::BuildPlain(root);
}

void BuildFortress(Engine::GameObject& root) {
    BuildNamed(root, "Bosses/Fortress");
}
void BuildCitadel(Engine::GameObject& root) {
    BuildNamed(root, "Bosses/Citadel");
}
void BuildArmada(Engine::GameObject& root) {
    BuildNamed(root, "Bosses/Armada");
}

// Each name here matches the one its function passes to BuildNamed; a new arrangement needs both.
const Engine::TemplateLibrary::Registration fortress("Bosses/Fortress", &BuildFortress);
const Engine::TemplateLibrary::Registration citadel("Bosses/Citadel", &BuildCitadel);
const Engine::TemplateLibrary::Registration armada("Bosses/Armada", &BuildArmada);
}  // namespace

}  // namespace Tilefleet::Content
