#pragma once

namespace Voral::Currency {

// The sums and products that make a balance or a payout. A balance is a 32-bit integer in the
// stores: a payout that would pass the int range leaves the result at its edge rather than
// wrapping into a negative balance, so a rich player never loses everything to a chest.
class CurrencyMath {
public:
    CurrencyMath() = delete;

    static int Add(int balance, int amount);
    static int Multiply(int amount, int factor);
};

}  // namespace Voral::Currency
