#pragma once
#include "engine/scene/Component.h"

// Paces the advertisements between won stages: of every four calls the second asks for an
// interstitial and the fourth for a full-screen video. The count lives for the run.
class AdCall : public Engine::Component {
public:
    static inline int winCount = 0;

    static void AdCallFunction();
    static void CallOPPO();
};
