#pragma once
#include <string>
#include <string_view>

#include "content/DataReport.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Engine {
class JsonReader;
}

namespace Tilefleet::Content {

// Members the data files share the form of, read and checked the same way everywhere: a member
// that is missing keeps `out` as it is; one that cannot be used is reported through DataReport
// and keeps it too.
class DataFields {
public:
    DataFields() = delete;

    // Three numbers [x, y, z].
    static void ReadVector(Engine::JsonReader& reader, std::string_view file, const char* member,
                           Engine::Vector3& out);
    // "#RRGGBB" or "#RRGGBBAA".
    static void ReadColor(Engine::JsonReader& reader, std::string_view file, const char* member,
                          Engine::Color& out);

    // A value below `least` is reported and replaced by `fallback`.
    template <class T>
    static void AtLeast(std::string_view file, const std::string& member, T& value, T least, T fallback) {
        if (value < least) {
            DataReport::BadMember(file, member,
                                  "is " + DataReport::Number(static_cast<float>(value)) + ", below " +
                                      DataReport::Number(static_cast<float>(least)),
                                  DataReport::Number(static_cast<float>(fallback)) + " is used");
            value = fallback;
        }
    }
};

}  // namespace Tilefleet::Content
