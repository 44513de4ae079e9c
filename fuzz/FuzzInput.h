#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"

namespace Fuzz {

// The fuzzer's bytes as the text a reader is given.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Readers log every fault they find; a fuzzer run would spend its time writing them.
inline void QuietLog() {
    Engine::Log::SetEchoToStderr(false);
}

}  // namespace Fuzz
