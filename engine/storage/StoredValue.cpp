/*
 * Clamps 64-bit integers into the int range and translates value types to and from their database
 * names. Both translations search the same table, so a name written by one is understood by the
 * other.
 */
#include "engine/storage/StoredValue.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<ValueType, std::string_view>, 6> kNames{
    {{ValueType::Int, "int"},
     {ValueType::String, "string"},
     {ValueType::Bool, "bool"},
     {ValueType::DateTime, "datetime"},
     {ValueType::IntList, "int_list"},
     {ValueType::Vector3List, "vector3_list"}}};

}  // namespace

int SaturatedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string_view TypeName(ValueType type) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == type) {
            return name;
        }
    }
    // A value missing from the table gets a placeholder that TypeFromName refuses.
    return "?";
}

bool TypeFromName(std::string_view name, ValueType& out) {
    for (const auto& [type, candidate] : kNames) {
        if (candidate == name) {
            out = type;
            return true;
        }
    }
    return false;
}

// Tests by exclusion, so a new enum entry counts as text unless it is named here.
bool IsTextType(ValueType type) {
    return type != ValueType::Int && type != ValueType::Bool;
}

}  // namespace Engine
