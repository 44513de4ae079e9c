#pragma once

// The base's two stored unit totals: the production of all camps per minute, and the units the
// bar keeps after a fight.
class BaseUnitHelper {
public:
    BaseUnitHelper() = delete;

    static int UnitGenerateCount();
    // Also shows the new rate on the production counter, when one is there.
    static void SetUnitGenerateCount(int value);
    static int PermanentUnitCount();
    static void SetPermanentUnitCount(int value);
};
