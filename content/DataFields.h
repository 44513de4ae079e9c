#pragma once
#include <string>
#include <string_view>
#include <type_traits>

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

    // A value outside [least, most] is reported and replaced by the nearer bound (a value that is
    // no number at all by `least`): every count and size of the data has a range the game can use.
    template <class T>
    static void Clamp(std::string_view file, const std::string& member, T& value, T least, T most) {
        if (value >= least && value <= most) {
            return;
        }
        const bool above = value > most;
        const T used = above ? most : least;
        DataReport::BadMember(file, member,
                              "is " + Text(value) + (above ? ", above " : ", below ") + Text(used),
                              Text(used) + " is used");
        value = used;
    }

    // True when `name` is a template of the kind the folder holds ("Rafts/" for rafts, "Units/" for
    // units): a vessel named where a raft belongs would build itself without end. Otherwise the
    // member is reported with `outcome` ("Rafts/Raft is used") and false is answered.
    static bool IsTemplateOf(std::string_view file, const std::string& member, const std::string& name,
                             std::string_view folder, const std::string& outcome);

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

private:
    template <class T>
    static std::string Text(T value) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            return DataReport::Number(static_cast<float>(value));
        }
    }
};

}  // namespace Tilefleet::Content
