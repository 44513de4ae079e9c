/*
 * Holds path=value assignments and patches them into the text of data files. Add tries an
 * assignment against the file on disk and records it only if its path exists there; Apply walks
 * the same path again in each text it is given. An override therefore has to be added before its
 * file is read, since text already handed out is not touched. Hashes runs the files through Apply
 * too, so its results describe the data as patched.
 */
#include "content/DataOverrides.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/DataFile.h"

namespace Tilefleet::Content {

namespace {

using Json = nlohmann::ordered_json;

// levels.0.stages.0.enemesCount=2 becomes the stem \"levels\", the path {\"0\", \"stages\", \"0\",
// \"enemesCount\"} and the number 2.
struct Override {
    std::string file;  // "levels.json"
    std::string stem;  // "levels"
    std::vector<std::string> path;
    Json value;
};

// Created on first call, so it can be used whatever the order of static initialisation. The order
// of the list is the order of application.
std::vector<Override>& Overrides() {
    static std::vector<Override> list;
    return list;
}

// The assignments as they were given, entry for entry in step with Overrides(): Add and Clear
// change both.
std::vector<std::string>& Texts() {
    static std::vector<std::string> list;
    return list;
}

// Empty parts are kept, so \"levels..0\" gives \"levels\", \"\" and \"0\", and Add can refuse it.
// For the last part `end` is npos and substr cuts the oversized count to what is left.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The whole segment must be a number that fits: \"12\" passes, while \"1a\", \"-1\" and an
// overflowing one fail. Use `index` only on true, as \"1a\" still writes 1 to it.
bool Index(const std::string& segment, std::size_t& index) {
    const char* end = segment.data() + segment.size();
    auto [rest, fault] = std::from_chars(segment.data(), end, index);
    return !segment.empty() && fault == std::errc() && rest == end;
}

// Texts of different length are unequal. The casts matter because tolower is undefined for
// negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The member of `object` named `segment`, exactly or else regardless of case; null when none is.
Json* Member(Json& object, const std::string& segment) {
    if (auto found = object.find(segment); found != object.end()) {
        return &*found;
    }
    // Tried only after the exact search, so two names differing in case alone both stay reachable.
    // Otherwise the first match in document order wins.
    for (auto& [name, value] : object.items()) {
        if (SameLetters(name, segment)) {
            return &value;
        }
    }
    return nullptr;
}

// Walks `path` down from the document; null, with `error` naming the step, when a step is missing.
Json* Walk(Json& document, const Override& entry, std::string& error) {
    Json* at = &document;
    std::string walked = entry.stem;
    for (std::size_t step = 0; step < entry.path.size(); ++step) {
        const std::string& segment = entry.path[step];
        std::size_t index = 0;
        const bool numeric = Index(segment, index);
        // Lets a file whose object holds an array under its own stem be indexed directly: in
        // levels.json, levels.0 means entry 0 of the \"levels\" array. Only the first step has
        // this shortcut.
        if (at->is_object() && step == 0 && numeric && at->contains(entry.stem) &&
            (*at)[entry.stem].is_array()) {
            at = &(*at)[entry.stem];
        }
        Json* next = nullptr;
        if (at->is_object()) {
            next = Member(*at, segment);
        } else if (at->is_array() && numeric && index < at->size()) {
            next = &(*at)[index];
        }
        if (next == nullptr) {
            error = walked + " has no member or entry '" + segment + "'";
            return nullptr;
        }
        at = next;
        walked += "." + segment;
    }
    // Points into `document`, so it is good only while that document lives unchanged.
    return at;
}

// A file that cannot be opened yields empty text, which then fails to parse in the callers. Binary
// mode keeps the bytes as stored, which the hashes depend on.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Sixteen digits and the terminator fill the 17 characters; 255 gives 00000000000000ff.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

// Splits at the first '=', so the value may contain more of them. On failure `error` is set and
// neither list changes.
bool DataOverrides::Add(std::string_view assignment, std::string& error) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        error = "--set needs path=value, not '" + std::string(assignment) + "'";
        return false;
    }
    std::vector<std::string> path = Split(assignment.substr(0, equals), '.');
    if (path.size() < 2 ||
        std::any_of(path.begin(), path.end(), [](const std::string& s) { return s.empty(); })) {
        error = "--set needs a data file and a member, such as levels.0.stages.0.enemesCount=2, not '" +
                std::string(assignment) + "'";
        return false;
    }
    Override entry;
    entry.stem = path.front();
    entry.file = entry.stem + ".json";
    entry.path.assign(path.begin() + 1, path.end());
    const std::string valueText(assignment.substr(equals + 1));
    // Parsing without exceptions gives 2 as a number and true as a boolean; anything that is not
    // JSON, such as Rafts/Raft, is taken as a plain string.
    entry.value = Json::parse(valueText, nullptr, false);
    if (entry.value.is_discarded()) {
        entry.value = valueText;
    }

    const std::filesystem::path file = DataFile::PathOf(entry.file);
    Json document = Json::parse(ReadText(file), nullptr, false);
    if (document.is_discarded()) {
        error = "--set " + std::string(assignment) + ": no readable data file " + file.string();
        return false;
    }
    // The walk runs on the file as stored, without earlier overrides, so a member that only one of
    // those would bring in is not found.
    std::string walkError;
    if (Walk(document, entry, walkError) == nullptr) {
        error = "--set " + std::string(assignment) + ": " + walkError;
        return false;
    }
    Overrides().push_back(std::move(entry));
    Texts().emplace_back(assignment);
    return true;
}

void DataOverrides::Clear() {
    Overrides().clear();
    Texts().clear();
}

// The reference is to the live list, so later calls of Add and Clear show through it.
const std::vector<std::string>& DataOverrides::Assignments() {
    return Texts();
}

std::string DataOverrides::Apply(std::string_view name, std::string text) {
    const auto concerns = [name](const Override& entry) { return entry.file == name; };
    // Files without overrides keep their exact bytes; the others are written out anew by dump(),
    // with member order kept but the original spacing lost.
    if (std::none_of(Overrides().begin(), Overrides().end(), concerns)) {
        return text;
    }
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return text;  // the reader says what is wrong with it
    }
    // Entries apply in the order added, so the later of two on the same member wins. A path that
    // no longer resolves, say because an earlier entry replaced its parent, is skipped.
    for (const Override& entry : Overrides()) {
        std::string error;
        if (Json* member = concerns(entry) ? Walk(document, entry, error) : nullptr) {
            *member = entry.value;
        }
    }
    return document.dump();
}

// 64-bit FNV-1a: each byte is xored in before the multiplication, which wraps modulo 2^64. The
// cast stops a negative char from disturbing the upper bits.
std::uint64_t DataOverrides::Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

std::map<std::string, std::string> DataOverrides::Hashes() {
    std::map<std::string, std::string> hashes;
    const std::filesystem::path root = DataFile::PathOf("");
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (!item.is_regular_file() || item.path().extension() != ".json") {
            continue;
        }
        // Names relative to the data folder with forward slashes match the form Apply compares,
        // and the map sorts them, so directory order has no effect.
        const std::string name = item.path().lexically_relative(root).generic_string();
        hashes[name] = Hex(Hash(Apply(name, ReadText(item.path()))));
    }
    return hashes;
}

}  // namespace Tilefleet::Content
