/*
 * Finds a response header by scanning the list in order.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 become in a signed char.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (SameNameIgnoringCase(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
