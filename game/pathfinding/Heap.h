#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Voral::Pathfinding {

// A binary heap of pointers to items with a fixed capacity, the first item being the one that
// precedes all others. Items keep their own slot (HeapIndex), so Contains and UpdateItem are O(1)
// and O(log n). Holds the items; owns none.
template <class T>
class Heap {
public:
    explicit Heap(std::size_t capacity) { _items.reserve(capacity); }

    void Add(T& item) {
        item.SetHeapIndex(static_cast<int>(_items.size()));
        _items.push_back(&item);
        SortUp(item);
    }
    T& RemoveFirst() {
        T& first = *_items.front();
        _items.front() = _items.back();
        _items.front()->SetHeapIndex(0);
        _items.pop_back();
        if (!_items.empty()) {
            SortDown(*_items.front());
        }
        return first;
    }
    // After an item's order was raised (its cost lowered) while in the heap.
    void UpdateItem(T& item) { SortUp(item); }
    bool Contains(const T& item) const {
        const int index = item.HeapIndex();
        return index >= 0 && static_cast<std::size_t>(index) < _items.size() && _items[index] == &item;
    }
    int Count() const { return static_cast<int>(_items.size()); }
    // Empties the heap and makes room for `capacity` items, keeping what it had.
    void Reset(std::size_t capacity) {
        _items.clear();
        _items.reserve(capacity);
    }

private:
    void SortUp(T& item) {
        while (item.HeapIndex() > 0) {
            T& parent = *_items[static_cast<std::size_t>((item.HeapIndex() - 1) / 2)];
            if (!item.Precedes(parent)) {
                return;
            }
            Swap(item, parent);
        }
    }
    void SortDown(T& item) {
        for (;;) {
            const auto left = static_cast<std::size_t>(item.HeapIndex() * 2 + 1);
            if (left >= _items.size()) {
                return;
            }
            std::size_t child = left;
            if (left + 1 < _items.size() && _items[left + 1]->Precedes(*_items[left])) {
                child = left + 1;
            }
            if (!_items[child]->Precedes(item)) {
                return;
            }
            Swap(item, *_items[child]);
        }
    }
    void Swap(T& a, T& b) {
        const int ia = a.HeapIndex();
        const int ib = b.HeapIndex();
        std::swap(_items[static_cast<std::size_t>(ia)], _items[static_cast<std::size_t>(ib)]);
        a.SetHeapIndex(ib);
        b.SetHeapIndex(ia);
    }

    std::vector<T*> _items;
};

}  // namespace Voral::Pathfinding
