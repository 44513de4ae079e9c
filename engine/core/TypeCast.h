#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace Engine {

// Small dense numbers for the dynamic types of polymorphic objects, so that a per-frame type test
// is an array read instead of a dynamic_cast, whose search through the class hierarchy compares
// type names. A type gets its number the first time it is asked for.
class TypeNumber {
public:
    static constexpr std::uint32_t kNone = 0;  // never a type's number

    static std::uint32_t Of(const std::type_info& type);
};

// Casts from a `From` whose dynamic type's number is known to a T (a base, a derived class or an
// interface beside it). The first cast from each dynamic type asks dynamic_cast and keeps the
// answer: for one most-derived type, the T inside it sits at a fixed distance from its `From`.
template <class T, class From>
class TypeCast {
public:
    static T* Apply(From* object, std::uint32_t dynamicType) {
        if (object == nullptr) {
            return nullptr;
        }
        std::ptrdiff_t offset = dynamicType < _offsets.size() ? _offsets[dynamicType] : kUnknown;
        if (offset == kUnknown) {
            offset = Learn(object, dynamicType);
        }
        if (offset == kNotA) {
            return nullptr;
        }
        return reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
    }

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();

    static std::ptrdiff_t Learn(From* object, std::uint32_t dynamicType) {
        T* cast = dynamic_cast<T*>(object);
        const std::ptrdiff_t offset =
            cast == nullptr ? kNotA
                            : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object);
        if (dynamicType >= _offsets.size()) {
            _offsets.resize(static_cast<std::size_t>(dynamicType) + 16, kUnknown);
        }
        _offsets[dynamicType] = offset;
        return offset;
    }

    static inline std::vector<std::ptrdiff_t> _offsets;
};

}  // namespace Engine
