#pragma once
#include <string>

#include "engine/json/JsonReader.h"

namespace Orix {

// The inner JSON of the SDK's "onUserIndentificationResponse" answer. `unionid` and
// `certification` identify the player and are never written to the log.
struct UserIndentificationMsg {
    std::string msg;
    int result = 0;
    std::string unionid;
    std::string certification;

    void ReadJson(Engine::JsonReader& reader);
};

}  // namespace Orix
