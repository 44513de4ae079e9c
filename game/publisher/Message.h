#pragma once
#include <string>

#include "engine/json/JsonReader.h"

namespace Orix {

// One answer of the publisher SDK, a JSON object with these members.
struct Message {
    std::string function;  // the answer's name: "onReward", "onAdFailed", ...
    std::string message;   // an inner JSON document or free text
    std::string position;
    // Who the answer is about: 0 banner, 1 interstitial, 2 reward, 3 splash, 4 permission, 5 game
    // centre. Nothing reads it.
    int callbackObj = 0;

    void ReadJson(Engine::JsonReader& reader);
    Engine::JsonValue ToJson() const;
};

}  // namespace Orix
