#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/json/JsonReader.h"

namespace {

using Engine::JsonReader;

struct Item {
    std::string key;
    std::string value;
    void ReadJson(JsonReader& reader) {
        reader.Read("key", key);
        reader.Read("value", value);
    }
};

struct LanguageFile {
    std::vector<Item> items;
    void ReadJson(JsonReader& reader) { reader.Read("items", items); }
};

std::string LanguageText(int count) {
    std::string text = R"({"items":[)";
    for (int i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "");
        text += R"({"key":"KEY_)" + std::to_string(i) + R"(","value":"插屏时间 value number )" +
                std::to_string(i) + R"("})";
    }
    return text + "]}";
}

// A language file of N key/value items, parsed and read into its record: the work a scene does at
// start to load its texts.
void Json_ReadLanguageFile(benchmark::State& state) {
    const std::string text = LanguageText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LanguageFile file;
        JsonReader::ReadText(text, file);
        benchmark::DoNotOptimize(file.items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Json_ReadLanguageFile)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
