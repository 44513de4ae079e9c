/*
 * Copies four named JSON fields into the record; the keys must match the SDK's spelling exactly.
 */
#include "game/publisher/UserIndentificationMsg.h"

namespace Orix {

void UserIndentificationMsg::ReadJson(Engine::JsonReader& reader) {
    reader.Read("msg", msg);
    reader.Read("result", result);
    reader.Read("unionid", unionid);
    reader.Read("certification", certification);
}

}  // namespace Orix
