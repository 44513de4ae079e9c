/*
 * Compares an entered name with a setting and shows or hides the console to match. CheckName and
 * OnDestroy both go through Reveal, which keeps InGameConsole and the GUI layer's flag in step.
 */
#include "game/support/SecretName.h"

#include "engine/console/Console.h"
#include "engine/gui/GuiLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"

bool SecretName::CheckName(const std::string& name) {
    const std::string secret = Engine::Settings::Current().GetString("console.secretName");
    // An empty secret matches nothing, so an empty name cannot reveal the console.
    const bool revealed = !secret.empty() && name == secret;
    Reveal(revealed);
    return revealed;
}

bool SecretName::Revealed() {
    return Engine::GuiLayer::ConsoleVisible();
}

void SecretName::OnDestroy() {
    Reveal(false);
}

void SecretName::Reveal(bool shown) {
    if (shown) {
        Engine::Console::Shared().Start();
    }
    if (InGameConsole) {
        InGameConsole->SetActive(shown);
    }
    Engine::GuiLayer::SetConsoleVisible(shown);
}
