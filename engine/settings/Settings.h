#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The build's settings: addresses, identifiers, the scene list and the like, read from a JSON
// file (data/settings.json unless the command line names another). Values are found by a dotted
// path ("console.secretName"). A value of the wrong type answers the fallback and logs an error.
class Settings {
public:
    Settings();
    ~Settings();
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;

    // Reads and parses a file; on failure `error` names the file and the fault.
    static bool LoadFile(const std::filesystem::path& file, Settings& out, std::string& error);
    static bool Parse(std::string_view text, Settings& out, std::string& error);
    static std::filesystem::path DefaultFile();

    // The process-wide settings; empty until Install is called.
    static const Settings& Current();
    static void Install(Settings settings);

    bool Has(std::string_view path) const;
    std::string GetString(std::string_view path, std::string_view fallback = "") const;
    int GetInt(std::string_view path, int fallback = 0) const;
    double GetNumber(std::string_view path, double fallback = 0.0) const;
    bool GetBool(std::string_view path, bool fallback = false) const;
    std::vector<std::string> GetStringList(std::string_view path) const;
    // True when the value at `path` is there and is a list whose every element is a text.
    bool IsStringList(std::string_view path) const;

private:
    struct Data;
    std::unique_ptr<Data> _data;
};

}  // namespace Engine
