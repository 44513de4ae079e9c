#include "game/balance/CurrencyMath.h"

#include <cstdint>

#include "engine/storage/StoredValue.h"

namespace Voral::Currency {

// Any sum or product of two ints fits in 64 bits.
int CurrencyMath::Add(int balance, int amount) {
    return Engine::SaturatedInt(std::int64_t{balance} + amount);
}

int CurrencyMath::Multiply(int amount, int factor) {
    return Engine::SaturatedInt(std::int64_t{amount} * factor);
}

}  // namespace Voral::Currency
