/*
 * Switches tab pages and animates the change. PressButton swaps the pages at once, records the new
 * tab in `cimg` and starts Fade, which moves the old and new highlights in opposite directions
 * frame by frame. Highlight does the drawing for both, and for the first tab at the start.
 */
#include "game/panels/UIBottomMenu.h"

#include <algorithm>

#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void UIBottomMenu::Start() {
    Highlight(cimg, 1.0f, firstIconScale);
}

bool UIBottomMenu::Has(int tab) const {
    return tab >= 0 && static_cast<std::size_t>(tab) < UIObj.size();
}

void UIBottomMenu::PressButton(int img) {
    // Pressing the current tab must stop here: the steps below would show its page and then hide
    // the same one.
    if (img == cimg || !Has(img)) {
        return;
    }
    if (UIObj[static_cast<std::size_t>(img)]) {
        UIObj[static_cast<std::size_t>(img)]->SetActive(true);
    }
    if (Has(cimg) && UIObj[static_cast<std::size_t>(cimg)]) {
        UIObj[static_cast<std::size_t>(cimg)]->SetActive(false);
    }
    const int from = cimg;
    cimg = img;
    // A fade still running ends where it was going, so only two tabs ever move.
    StopAllRoutines();
    // Pressing tab 2 while 0 fades into 1 stops that fade; tab 0 snaps to its resting state here,
    // and the new fade runs from 1 to 2.
    for (int tab = 0; tab < static_cast<int>(images.size()); ++tab) {
        if (tab != from && tab != img) {
            Highlight(tab, 0.0f, 1.0f);
        }
    }
    StartRoutine(Fade(from, img));
}

Engine::Routine UIBottomMenu::Fade(int from, int to) {
    // At the default speed of 6 the fade lasts about a sixth of a second. Halfway, both highlights
    // are at 0.5 and both icons at scale 1.1.
    for (float i = 1.0f; i > 0.0f; i -= fadeSpeed * Engine::Time::UnscaledDeltaTime()) {
        Highlight(from, i, 1.0f + iconGrowth * i);
        Highlight(to, 1.0f - i, 1.0f + iconGrowth * (1.0f - i));
        co_await Engine::WaitForEndOfFrame{};
    }
    // The loop ends without drawing i at 0 or below, so the exact end states are set here.
    Highlight(from, 0.0f, 1.0f);
    Highlight(to, 1.0f, 1.0f + iconGrowth);
}

void UIBottomMenu::Highlight(int tab, float opacity, float scale) const {
    if (tab < 0 || images.empty() || !images.front()) {
        return;
    }
    const auto index = static_cast<std::size_t>(tab);
    if (index < images.size() && images[index]) {
        // Only the alpha is the tab's own. Without a first image nothing is drawn, icons included.
        Engine::Color color = images.front()->GetColor();
        color.a = std::clamp(opacity, 0.0f, 1.0f);
        images[index]->SetColor(color);
    }
    if (index < icons.size() && icons[index]) {
        icons[index]->GetTransform().SetLocalScale({scale, scale, scale});
    }
}
