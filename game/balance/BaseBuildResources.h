#pragma once
#include "engine/core/Ref.h"
#include "game/balance/IBuildResourcesCounter.h"

// The base-building module's accessor of crystals (the class BuildResources, in no namespace): the
// same stored balance as Voral::Currency::BuildResources, but a write raises no event; it tells
// the base scene's counter, when one is registered and still there, to show the balance again.
class BuildResources {
public:
    BuildResources() = delete;

    // "BuildRes" in the save file, 110 when absent.
    static int BuildRes();
    static void SetBuildRes(int value);
    // Pays `amount` onto the balance through SetBuildRes, stopping at the largest int.
    static void AddBuildRes(int amount);

    // The base scene's counter registers itself when it is created; null to forget it. A counter
    // that has been destroyed is skipped.
    static void SetCounter(Engine::Ref<IBuildResourcesCounter> counter) { _counter = counter; }
    static Engine::Ref<IBuildResourcesCounter> Counter() { return _counter; }

private:
    static inline Engine::Ref<IBuildResourcesCounter> _counter;
};
