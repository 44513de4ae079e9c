#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace Engine {

// Children in a row from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace Engine
