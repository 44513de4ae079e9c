#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Voral::UI {

// The terms-of-service panel's answers, kept in Prefs; accepting hides the panel, refusing
// leaves it up.
class TermsService : public Engine::Component {
public:
    static constexpr const char* kAcceptKey = "TermsServiceAccept";
    static constexpr const char* kShowKey = "TermsServiceShow";
    static constexpr const char* kPolicyPageSetting = "ui.policyPage";

    Engine::Ref<Engine::GameObject> TargetObject;

    void Accept();
    void Deny();
    // The policy page in the system browser.
    void TermsofService();
};

}  // namespace Voral::UI
