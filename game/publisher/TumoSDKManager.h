#pragma once
#include "engine/scene/Component.h"

namespace Orix {

// The publisher SDK's bridge as the ship sees it: the idle fight prompt's flags and its clock.
class TumoSDKManager : public Engine::Component {
public:
    static inline bool isStart = false;
    static inline bool isNoTouch = false;
    static inline bool isFightPanelCanShow = false;
    static inline bool isFristShow = false;
    static inline bool isCanShow = false;

    // The bridge of the running scene, or null when there is none.
    static TumoSDKManager* Instance();

    // Advances the idle clock; true when the fight offer is due.
    bool StartTime();
};

}  // namespace Orix
