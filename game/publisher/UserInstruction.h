#pragma once
#include <cstdint>
#include <string>

#include "engine/json/JsonReader.h"

namespace Orix {

// One instruction of a user-status answer.
struct UserInstruction {
    int type = 0;
    std::string title;
    std::string msg;
    std::int64_t login_time = 0;
    std::int64_t logout_time = 0;

    void ReadJson(Engine::JsonReader& reader);
};

}  // namespace Orix
