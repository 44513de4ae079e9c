/*
 * Reads the status number and the nested list of UserInstruction records.
 */
#include "game/publisher/UserStatusMsg.h"

namespace Orix {

void UserStatusMsg::ReadJson(Engine::JsonReader& reader) {
    reader.Read("status", status);
    reader.Read("instructions", instructions);
}

}  // namespace Orix
