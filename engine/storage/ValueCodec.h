#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/storage/StoredValue.h"

namespace Engine {

// The text forms of the save file's lists, which a person can read in the database:
// "[1,-2,3]" and "[[0,1.5,-2],[3,4,5]]". Floats are written in the shortest form that reads back
// as the same float; spaces are allowed when reading.
class ValueCodec {
public:
    static void WriteIntList(const std::vector<int>& values, std::string& out);
    static bool ReadIntList(std::string_view text, std::vector<int>& out);
    static void WriteVector3List(const std::vector<Vector3>& values, std::string& out);
    static bool ReadVector3List(std::string_view text, std::vector<Vector3>& out);
    // Whether a value loaded from the database holds what its type needs: an int in range, a
    // boolean 0 or 1, a readable date or list.
    static bool IsReadable(const StoredValue& value);
};

}  // namespace Engine
