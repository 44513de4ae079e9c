#include "content/DataReport.h"

#include <cmath>
#include <cstdio>

#include "engine/log/Log.h"

namespace Tilefleet::Content {

void DataReport::BadMember(std::string_view file, const std::string& member, const std::string& problem,
                           const std::string& outcome) {
    Engine::Log::Error(std::string(file) + ": " + member + " " + problem + "; " + outcome);
}

std::string DataReport::Number(float value) {
    // Past a billion, or so small that six decimals show none of it, the digits say nothing a
    // designer can read: 1e+30, 1e-30.
    if (!(std::fabs(value) < 1e9f) || (value != 0.0f && std::fabs(value) < 1e-4f)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace Tilefleet::Content
