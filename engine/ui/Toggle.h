#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// An on/off switch. A click flips it. Every change of the value raises OnValueChanged, whether the
// player or code made it; SetIsOnWithoutNotify changes it quietly. The check mark graphic, if set,
// is enabled exactly while the toggle is on.
class Toggle : public Selectable {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowCheckmark();

    bool _isOn = true;
    Ref<Graphic> _checkmark;
};

}  // namespace Engine
