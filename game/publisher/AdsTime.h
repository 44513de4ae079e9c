#pragma once
#include <string>

#include "engine/json/JsonReader.h"

namespace Orix {

// The remote advertisement configuration: which kinds of advertisement are allowed and their
// cooldowns. The members of the downloaded JSON object are named like the fields.
struct AdsTime {
    static constexpr int kMostSeconds = 3600;
    static constexpr int kMostPercent = 100;

    std::string status;         // not used
    int ivTime = 20;            // interstitial cooldown, seconds
    bool ivTag = true;          // interstitials allowed
    bool bannerTag = true;      // banner load, show and close allowed
    int bannerTime = 20;        // logged only
    bool FullAdTag = true;      // full-screen videos allowed
    int FullAdTime = 40;        // full-screen cooldown, seconds
    bool messageAdTag = false;  // template (feed) advertisements allowed
    int messageTime = 0;        // logged only
    bool FeedAd = true;         // self-rendered advertisements; logged only
    float FeedAdTime = 15.0f;   // logged only
    int touchMiss = 0;          // mis-touch probability; logged only

    // What applies when the download fails: the values above, unless the build's settings
    // ("publisher.configDefaults.<member>") say otherwise.
    static AdsTime Defaults();

    // Members missing from the JSON keep their values; members of the wrong type keep them too,
    // and are logged.
    void ReadJson(Engine::JsonReader& reader);
    // The downloaded values are not ours: each cooldown outside 0 to 3600 s and a mis-touch chance
    // outside 0 to 100 is clamped into its range, with an error naming the member.
    void Clamp();
};

}  // namespace Orix
