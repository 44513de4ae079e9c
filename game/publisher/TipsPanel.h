#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orix {

// A notice panel that lives on across scenes: the first one made is `Self::instance`; a copy made
// when its scene is built again removes itself at once, so there is only ever one of each. On its
// first frame it keeps its object through scene loads and binds its OK button to `Self::OnOk`.
template <class Self>
class TipsPanel : public Engine::Component {
public:
    static inline Engine::Ref<Self> instance;

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Button> btnOk;
    Engine::Ref<Engine::GameObject> ui;

    void Awake() override {
        if (instance && instance.Get() != this) {
            Engine::Object::Destroy(&GetGameObject());
            return;
        }
        instance = static_cast<Self*>(this);
    }
    void Start() override {
        Engine::GameObject::DontDestroyOnLoad(GetGameObject());
        if (btnOk) {
            btnOk->OnClick.Add(static_cast<Self*>(this), &Self::OnOk);
        }
    }
    bool Shown() const { return ui && ui->ActiveSelf(); }

protected:
    void SetShown(bool shown) {
        if (ui) {
            ui->SetActive(shown);
        }
    }
};

}  // namespace Orix
