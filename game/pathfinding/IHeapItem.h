#pragma once

namespace Voral::Pathfinding {

// What the search's heap keeps: an item that knows its slot in the heap and whether it comes
// before another.
template <class T>
class IHeapItem {
public:
    virtual ~IHeapItem() = default;
    virtual int HeapIndex() const = 0;
    virtual void SetHeapIndex(int index) = 0;
    // True when this item is to be taken before `other`.
    virtual bool Precedes(const T& other) const = 0;
};

}  // namespace Voral::Pathfinding
