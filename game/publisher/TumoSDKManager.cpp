#include "game/publisher/TumoSDKManager.h"

namespace Orix {

TumoSDKManager* TumoSDKManager::Instance() {
    return nullptr;
}

bool TumoSDKManager::StartTime() {
    return false;
}

}  // namespace Orix
