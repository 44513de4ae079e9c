#pragma once
#include <atomic>
#include <cstdint>

namespace Engine {

// Names one listener of an Event, for removing it later. Ids are unique across all events, so an id
// handed to the wrong event removes nothing. The default id names no listener.
class ListenerId {
public:
    constexpr ListenerId() = default;

    static ListenerId Next() {
        static std::atomic<std::uint64_t> last{0};
        return ListenerId(last.fetch_add(1, std::memory_order_relaxed) + 1);
    }

    constexpr std::uint64_t Value() const { return _value; }
    constexpr bool IsValid() const { return _value != 0; }
    constexpr bool operator==(const ListenerId&) const = default;

private:
    constexpr explicit ListenerId(std::uint64_t value) : _value(value) {}

    std::uint64_t _value = 0;
};

}  // namespace Engine
