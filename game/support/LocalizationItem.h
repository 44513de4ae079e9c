/*
 * Pairs a key with its text, either given to the constructor or read from a JSON object.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/json/JsonReader.h"

namespace LorvikTranslator::Localization {

// One translated text of a language file.
struct LocalizationItem {
    std::string key;
    std::string value;

    // ReadJson fills an existing item, so an empty one must be constructible first.
    LocalizationItem() = default;
    LocalizationItem(std::string itemKey, std::string itemValue)
        : key(std::move(itemKey)), value(std::move(itemValue)) {}

    void ReadJson(Engine::JsonReader& reader) {
        reader.Read("key", key);
        reader.Read("value", value);
    }
};

}  // namespace LorvikTranslator::Localization
