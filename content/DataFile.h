#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"

namespace Tilefleet::Content {

// The authored JSON documents of the data folder.
class DataFile {
public:
    static std::filesystem::path PathOf(std::string_view name);
    // The document data/<name>; null, after logging an error, when it cannot be read or parsed.
    static Engine::JsonValue Read(std::string_view name);
    // The records of the list `member` of data/<name>; empty when the document cannot be read or
    // is not an object (logged), and without the entries that are not records (logged).
    template <class T>
    static std::vector<T> ReadList(std::string_view name, std::string_view member);
};

template <class T>
std::vector<T> DataFile::ReadList(std::string_view name, std::string_view member) {
    std::vector<T> records;
    const Engine::JsonValue document = Read(name);
    if (!document.IsObject()) {
        return records;
    }
    Engine::JsonReader reader(document, std::string(name));
    reader.Read(member, records);
    return records;
}

}  // namespace Tilefleet::Content
