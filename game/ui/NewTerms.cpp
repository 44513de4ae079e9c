/*
 * Reads the stored time, parses it and logs its age in whole days, writing nothing back to Prefs.
 */
#include "game/ui/NewTerms.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "game/ui/ScoreMenu.h"

namespace Voral::UI {

void NewTerms::Time() {
    // A missing key returns silently, while a text that does not parse is logged as an error.
    if (!Engine::Prefs::HasKey(ScoreMenu::kLastOpenKey)) {
        return;
    }
    const std::string stored = Engine::Prefs::GetString(ScoreMenu::kLastOpenKey);
    Engine::DateTime lastOpen;
    if (!Engine::DateTime::ParseIso(stored, lastOpen)) {
        Engine::Log::Error("NewTerms: \"LastOpen\" is \"" + stored + "\", not a date");
        return;
    }
    const int days = (Engine::DateTime::Now() - lastOpen).Days();
    Engine::Log::Info("days1 " + std::to_string(days));
    Engine::Log::Info("days1 ");
}

}  // namespace Voral::UI
