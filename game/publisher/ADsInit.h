#pragma once
#include "engine/scene/Component.h"

namespace Voral::Ads {

// Placed in a scene to make sure the facade is ready before its first use. AdvertManager's state
// is made when the program starts, so there is nothing left to do on creation.
class ADsInit final : public Engine::Component {};

}  // namespace Voral::Ads
