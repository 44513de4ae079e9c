#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace Engine {

// Children in a column from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine
