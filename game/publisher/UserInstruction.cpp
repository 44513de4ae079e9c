/*
 * Fills one entry of a status answer's list; both times are held as 64-bit integers.
 */
#include "game/publisher/UserInstruction.h"

namespace Orix {

void UserInstruction::ReadJson(Engine::JsonReader& reader) {
    reader.Read("type", type);
    reader.Read("title", title);
    reader.Read("msg", msg);
    reader.Read("login_time", login_time);
    reader.Read("logout_time", logout_time);
}

}  // namespace Orix
