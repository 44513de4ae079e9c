#pragma once
#include <vector>

#include "engine/json/JsonReader.h"
#include "game/publisher/UserInstruction.h"

namespace Orix {

// The inner JSON of the SDK's "onUserStatusResponse" answer.
struct UserStatusMsg {
    int status = 0;
    std::vector<UserInstruction> instructions;

    void ReadJson(Engine::JsonReader& reader);
};

}  // namespace Orix
