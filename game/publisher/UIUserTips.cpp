/*
 * Puts the caller's message on the panel when a title label is assigned; OK ends the program
 * instead of hiding the panel.
 */
#include "game/publisher/UIUserTips.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace Orix {

void UIUserTips::Show(const std::string& str) {
    if (title) {
        title->SetText(str);
    }
    SetShown(true);
}

void UIUserTips::OnOk() {
    Engine::Log::Info("Exit!");
    Engine::Platform::Quit();
}

}  // namespace Orix
