/*
 * Hands each type a number on first request and the same one afterwards.
 */
#include "engine/core/TypeCast.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {

std::uint32_t TypeNumber::Of(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    // The +1 keeps 0 free for kNone.
    const auto [at, added] = numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size()) + 1);
    return at->second;
}

}  // namespace Engine
