#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace Voral::Utility {

// One entry of a Bag: its item and its share of the draws. AccumulatedWeight and BagWeight are
// written by Bag::Reorder.
template <class T>
struct BagEntry {
    float Weight = 1.0f;
    float AccumulatedWeight = 0.0f;
    float BagWeight = 0.0f;
    T Item{};

    // {"item": ..., "weight": ...}
    void ReadJson(Engine::JsonReader& reader) {
        reader.Read("item", Item);
        reader.Read("weight", Weight);
    }
};

// An authored weighted list: each draw picks an entry with a chance of its weight over the total.
template <class T>
class Bag {
public:
    Bag() = default;
    // The entries in order, with their running sums computed.
    explicit Bag(std::vector<BagEntry<T>> entries) : list(std::move(entries)) { Reorder(); }

    std::vector<BagEntry<T>> list;
    float accumulatedWeight = 0.0f;

    int Count() const { return static_cast<int>(list.size()); }
    // The first entry's item, or null in an empty bag.
    const T* GetFirst() const { return list.empty() ? nullptr : &list.front().Item; }

    // The item of the first entry whose running sum reaches a uniform draw over the total weight;
    // null, after logging "Error t/total", when none does (an empty bag).
    const T* GetRandom() const {
        const float t = Engine::Random::Value() * accumulatedWeight;
        for (const BagEntry<T>& entry : list) {
            if (entry.AccumulatedWeight >= t) {
                return &entry.Item;
            }
        }
        Engine::Log::Error("Error " + std::to_string(t) + "/" + std::to_string(accumulatedWeight));
        return nullptr;
    }

    // Each entry's running sum of the weights in list order; the total into the bag and every entry.
    void Reorder() {
        float sum = 0.0f;
        for (BagEntry<T>& entry : list) {
            sum += entry.Weight;
            entry.AccumulatedWeight = sum;
        }
        accumulatedWeight = sum;
        for (BagEntry<T>& entry : list) {
            entry.BagWeight = sum;
        }
    }
};

}  // namespace Voral::Utility
