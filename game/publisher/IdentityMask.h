#pragma once
#include <string>
#include <string_view>

namespace Orix {

// What of an SDK answer may reach the log. The answers are JSON whose texts may hold JSON again;
// the members that name the player ("unionid", "certification") are hidden at every depth of
// both. Text that cannot be read is never logged as it stands, only its length: it may be any
// part of an answer, the player's identity included.
class IdentityMask {
public:
    IdentityMask() = delete;

    // The answer with the identity hidden, or "(an unreadable text of N bytes)".
    static std::string Loggable(std::string_view text);
};

}  // namespace Orix
