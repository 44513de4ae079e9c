#pragma once
#include "engine/scene/Component.h"

namespace Voral::UI {

// Reports how long ago the rating check last wrote "LastOpen".
class NewTerms : public Engine::Component {
public:
    // Logs "days1 " with the whole days since "LastOpen", then "days1 "; nothing without a
    // readable "LastOpen".
    void Time();
};

}  // namespace Voral::UI
