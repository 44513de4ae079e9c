#pragma once

namespace Tests {

// While it lives, the calling thread loses the powers that let root open any file whatever its
// permissions, so a read-only or unreadable file behaves as it would for a player. A thread that
// never had them (an ordinary user's) is left as it is.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    unsigned _savedEffective = 0;
};

}  // namespace Tests
