/*
 * Copies the same four members between an SDK answer's JSON and the struct, in both directions, so
 * that what ToJson writes can be read back through ReadJson.
 */
#include "game/publisher/Message.h"

namespace Orix {

void Message::ReadJson(Engine::JsonReader& reader) {
    reader.Read("function", function);
    reader.Read("message", message);
    reader.Read("position", position);
    reader.Read("callbackObj", callbackObj);
}

Engine::JsonValue Message::ToJson() const {
    Engine::JsonValue json = Engine::JsonValue::MakeObject();
    json.Set("function", function);
    json.Set("message", message);
    json.Set("position", position);
    json.Set("callbackObj", callbackObj);
    return json;
}

}  // namespace Orix
