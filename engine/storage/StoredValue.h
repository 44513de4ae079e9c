#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The kinds of value the stores keep; each is written to the database with its type name.
enum class ValueType { Int, String, Bool, DateTime, IntList, Vector3List };

// A value as the stores keep it and the database holds it: integers and booleans as an integer,
// everything else as a text.
struct StoredValue {
    ValueType type = ValueType::Int;
    std::int64_t integer = 0;
    std::string text;
};

// `value` brought into the int range, stopping at its edge: the stored integers the game adds to
// (balances, counters) saturate there rather than wrap into a negative number.
int SaturatedInt(std::int64_t value);

// "int", "string", "bool", "datetime", "int_list", "vector3_list".
std::string_view TypeName(ValueType type);
// False for a name that is none of these.
bool TypeFromName(std::string_view name, ValueType& out);
bool IsTextType(ValueType type);

}  // namespace Engine
