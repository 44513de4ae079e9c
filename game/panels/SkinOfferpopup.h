#pragma once
#include "engine/scene/Component.h"

namespace Kestrow {

// The skin offer: a template advertisement in place of the banner while it is shown.
class SkinOfferpopup : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kestrow
