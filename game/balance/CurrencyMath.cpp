#include "game/balance/CurrencyMath.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Voral::Currency {

namespace {

// Any sum or product of two ints fits in 64 bits.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int CurrencyMath::Add(int balance, int amount) {
    return Saturated(std::int64_t{balance} + amount);
}

int CurrencyMath::Multiply(int amount, int factor) {
    return Saturated(std::int64_t{amount} * factor);
}

}  // namespace Voral::Currency
