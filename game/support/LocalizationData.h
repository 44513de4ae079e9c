#pragma once
#include <vector>

#include "engine/json/JsonReader.h"
#include "game/support/LocalizationItem.h"

namespace LorvikTranslator::Localization {

// A language file: {"items": [{"key": ..., "value": ...}, ...]}.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    void ReadJson(Engine::JsonReader& reader) { reader.Read("items", items); }
};

}  // namespace LorvikTranslator::Localization
