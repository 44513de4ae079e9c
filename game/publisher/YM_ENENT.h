/*
 * Holds the analytics event identifiers as compile-time strings, with no state and no way to
 * create an object of the class.
 */
#pragma once

namespace Orix {

// The publisher's analytics event identifiers.
class YM_ENENT {
public:
    YM_ENENT() = delete;

    // The identifiers run without a gap from event001 to event021 in the order declared. The
    // number in a constant's name is not its event number: Level3GiftPack is event011 and level_15
    // is event018.
    static constexpr const char* RotaryTable = "event001";
    static constexpr const char* TheDailyReward = "event002";
    static constexpr const char* Diamond = "event003";
    static constexpr const char* GoldCOINS = "event004";
    static constexpr const char* TheResurrection = "event005";
    static constexpr const char* SkillsBuff = "event006";
    static constexpr const char* AddBlood = "event007";
    static constexpr const char* DoubleReward = "event008";
    static constexpr const char* GradeGiftBag = "event009";
    static constexpr const char* SeniorWarMake = "event010";
    static constexpr const char* Level3GiftPack = "event011";
    static constexpr const char* Level6GiftPack = "event012";
    static constexpr const char* Level9GiftPack = "event013";
    static constexpr const char* Level12GiftPack = "event014";
    static constexpr const char* Level15GiftPack = "event015";
    // For the level_ constants the event number is 15 plus a fifth of the level: level_20 gives 15
    // + 4, so event019.
    static constexpr const char* level_5 = "event016";
    static constexpr const char* level_10 = "event017";
    static constexpr const char* level_15 = "event018";
    static constexpr const char* level_20 = "event019";
    static constexpr const char* level_25 = "event020";
    static constexpr const char* level_30 = "event021";
};

}  // namespace Orix
