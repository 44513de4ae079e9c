#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

// The bottom tab bar: pressing a tab shows its page and hides the current one, while the old
// tab's highlight fades out and its icon shrinks back as the new one's highlight fades in and its
// icon grows. The fade runs on real time, so it also plays while the game is paused.
class UIBottomMenu : public Engine::Component {
public:
    // Tab highlights; every highlight takes the first one's colour.
    std::vector<Engine::Ref<Engine::Image>> images;
    std::vector<Engine::Ref<Engine::GameObject>> icons;
    int cimg = 0;
    // The tab pages.
    std::vector<Engine::Ref<Engine::GameObject>> UIObj;
    // Of the fade per second, and how much larger the chosen tab's icon grows (data/rewards.json).
    float fadeSpeed = 6.0f;
    float iconGrowth = 0.2f;
    float firstIconScale = 1.1f;

    void Start() override;
    void PressButton(int img);

private:
    Engine::Routine Fade(int from, int to);
    void Highlight(int tab, float opacity, float scale) const;
    bool Has(int tab) const;
};
