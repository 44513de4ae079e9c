#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace Voral::Utility {

// A key-value map that authored data can hold: stored as two parallel arrays (keys, values) and
// rebuilt into a map when loaded; an instance from integers to floats; and a converter between
// colours and packed 32-bit integers.
class DrawableDictionary {
public:
    DrawableDictionary() = delete;

    // A hash map created on first write. Before storing, the map is mirrored into `_keys` and
    // `_values` (both empty when the map is absent or empty); after loading, the arrays are poured
    // into the map (a missing value is the default, a repeated key keeps the later value) and
    // dropped. Reading an absent key throws std::out_of_range; Add of a present key throws
    // std::invalid_argument, as a standard map's insertion would fail.
    template <class TKey, class TValue>
    class DrawableDictionaryBase {
    public:
        using Map = std::unordered_map<TKey, TValue>;

        std::size_t Count() const { return _dict ? _dict->size() : 0; }
        bool ContainsKey(const TKey& key) const { return _dict && _dict->contains(key); }
        bool Remove(const TKey& key) { return _dict && _dict->erase(key) > 0; }
        bool TryGetValue(const TKey& key, TValue& value) const {
            if (_dict) {
                if (const auto found = _dict->find(key); found != _dict->end()) {
                    value = found->second;
                    return true;
                }
            }
            value = TValue{};
            return false;
        }
        const TValue& Get(const TKey& key) const {
            if (!_dict) {
                throw std::out_of_range("The given key was not present in the dictionary.");
            }
            const auto found = _dict->find(key);
            if (found == _dict->end()) {
                throw std::out_of_range("The given key was not present in the dictionary.");
            }
            return found->second;
        }
        void Set(const TKey& key, TValue value) { Live()[key] = std::move(value); }
        void Add(const TKey& key, TValue value) {
            if (!Live().emplace(key, std::move(value)).second) {
                throw std::invalid_argument("An item with the same key has already been added.");
            }
        }
        void Clear() {
            if (_dict) {
                _dict->clear();
            }
        }
        std::vector<TKey> Keys() {
            std::vector<TKey> keys;
            for (const auto& [key, value] : Live()) {
                keys.push_back(key);
            }
            return keys;
        }
        std::vector<TValue> Values() {
            std::vector<TValue> values;
            for (const auto& [key, value] : Live()) {
                values.push_back(value);
            }
            return values;
        }
        // Visits every pair; nothing while the map is absent.
        template <class Visit>
        void ForEach(Visit visit) const {
            if (_dict) {
                for (const auto& [key, value] : *_dict) {
                    visit(key, value);
                }
            }
        }

        // The stored form, as the data file holds it.
        const std::optional<std::vector<TKey>>& StoredKeys() const { return _keys; }
        const std::optional<std::vector<TValue>>& StoredValues() const { return _values; }
        void SetStored(std::optional<std::vector<TKey>> keys, std::optional<std::vector<TValue>> values) {
            _keys = std::move(keys);
            _values = std::move(values);
        }

        void OnBeforeSerialize() {
            if (Count() == 0) {
                _keys.reset();
                _values.reset();
                return;
            }
            _keys.emplace();
            _values.emplace();
            for (const auto& [key, value] : *_dict) {
                _keys->push_back(key);
                _values->push_back(value);
            }
        }
        void OnAfterDeserialize() {
            if (_keys && _values) {
                Map& map = Live();
                map.clear();
                map.reserve(_keys->size());
                for (std::size_t i = 0; i < _keys->size(); ++i) {
                    map[(*_keys)[i]] = i < _values->size() ? (*_values)[i] : TValue{};
                }
            }
            _keys.reset();
            _values.reset();
        }

    private:
        Map& Live() {
            if (!_dict) {
                _dict.emplace();
            }
            return *_dict;
        }

        std::optional<Map> _dict;
        std::optional<std::vector<TKey>> _keys;
        std::optional<std::vector<TValue>> _values;
    };

    using DDIntFloat = DrawableDictionaryBase<int, float>;

    // Colours as packed integers: alpha in the top byte, then red, green and blue.
    class Converter {
    public:
        Converter() = delete;
        // Each channel clamped to 0..1 and scaled to 0..255 with halves to even; packed in unsigned
        // arithmetic, so opaque white is all bits set (-1).
        static std::int32_t ToInt(Engine::Color color);
        static Engine::Color ToColor(std::int32_t value);
    };
};

}  // namespace Voral::Utility
