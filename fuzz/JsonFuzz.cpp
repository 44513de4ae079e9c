// The JSON reader: any bytes parse or fail without a crash, and what parses survives being
// written back as text and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const Engine::JsonParseResult parsed = Engine::JsonValue::Parse(text);
    if (!parsed.Ok()) {
        return 0;
    }
    const Engine::JsonParseResult again = Engine::JsonValue::Parse(parsed.value.ToText());
    if (!again.Ok() ||
        Engine::JsonValue::Parse(again.value.ToText(2)).value.ToText() != again.value.ToText()) {
        std::abort();
    }
    return 0;
}
